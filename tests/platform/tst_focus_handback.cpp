#include "input/typing_target_process.h"
#include "platform/front_app_tracker.h"
#include "platform/x11_focus_handback.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

// Handing the focus back through openbox on the test session's X server, between two other
// applications' windows and one of ours.
class FocusHandbackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void anAllowedApplicationComesFirst();
    void otherwiseTheMostRecentOtherWindow();
    void anotherApplicationInFrontStays();
    void aLoginLeavesAnotherApplicationForTheGame();
    void aLoginWithoutAnAllowedWindowGoesNowhere();
    void nothingToHandBackTo(); // last: it closes the other applications

private:
    void activate(const TypingTargetProcess &target);
    // The hand-back's answer, once it came; nothing when it never did.
    static std::optional<bool> handBack(X11FocusHandback &focus, FocusTarget target);
    quint32 activeWindow() const { return m_tracker->current().window; }

    std::unique_ptr<FrontAppTracker> m_tracker;
    std::unique_ptr<TypingTargetProcess> m_game = std::make_unique<TypingTargetProcess>(QStringLiteral("game.client"));
    std::unique_ptr<TypingTargetProcess> m_editor = std::make_unique<TypingTargetProcess>(QStringLiteral("text.editor"));
    QString m_gameIdentifier;
    QWidget m_ownWindow;
};

void FocusHandbackTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs in the headless session");
    m_tracker = std::make_unique<FrontAppTracker>();
    QVERIFY(m_game->start());
    QVERIFY(m_editor->start());
    activate(*m_game);
    m_gameIdentifier = m_tracker->current().identifier;
    activate(*m_editor);
    QVERIFY(m_tracker->current().identifier != m_gameIdentifier);
    m_ownWindow.resize(200, 100);
    m_ownWindow.show();
}

// The game was used before the editor; now the overlay is in front.
void FocusHandbackTest::init()
{
    activate(*m_game);
    activate(*m_editor);
    m_ownWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_ownWindow));
    QTRY_COMPARE(activeWindow(), quint32(m_ownWindow.winId()));
}

void FocusHandbackTest::activate(const TypingTargetProcess &target)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(target.window())}),
             0);
    QTRY_COMPARE(activeWindow(), target.window());
}

std::optional<bool> FocusHandbackTest::handBack(X11FocusHandback &focus, FocusTarget target)
{
    std::optional<bool> answer;
    focus.handBack(target, [&answer](bool handedBack) { answer = handedBack; });
    return QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000) ? answer : std::nullopt;
}

void FocusHandbackTest::anAllowedApplicationComesFirst()
{
    X11FocusHandback focus(*m_tracker, [this](const QString &identifier) { return identifier == m_gameIdentifier; });
    QCOMPARE(handBack(focus, FocusTarget::otherApplication), true);
    QTRY_COMPARE(activeWindow(), m_game->window());
}

void FocusHandbackTest::otherwiseTheMostRecentOtherWindow()
{
    X11FocusHandback focus(*m_tracker, [](const QString &) { return false; });
    QCOMPARE(handBack(focus, FocusTarget::otherApplication), true);
    QTRY_COMPARE(activeWindow(), m_editor->window());
}

void FocusHandbackTest::anotherApplicationInFrontStays()
{
    activate(*m_editor);
    X11FocusHandback focus(*m_tracker, [this](const QString &identifier) { return identifier == m_gameIdentifier; });
    QCOMPARE(handBack(focus, FocusTarget::otherApplication), true);
    QTest::qWait(100);
    QCOMPARE(activeWindow(), m_editor->window());
}

void FocusHandbackTest::nothingToHandBackTo()
{
    m_game.reset();
    m_editor.reset();
    X11FocusHandback focus(*m_tracker);
    QCOMPARE(handBack(focus, FocusTarget::otherApplication), false);
    QCOMPARE(activeWindow(), quint32(m_ownWindow.winId()));
}

void FocusHandbackTest::aLoginLeavesAnotherApplicationForTheGame()
{
    activate(*m_editor);
    X11FocusHandback focus(*m_tracker, [this](const QString &identifier) { return identifier == m_gameIdentifier; });
    QCOMPARE(handBack(focus, FocusTarget::allowedApplication), true);
    QTRY_COMPARE(activeWindow(), m_game->window());
}

void FocusHandbackTest::aLoginWithoutAnAllowedWindowGoesNowhere()
{
    X11FocusHandback focus(*m_tracker, [](const QString &) { return false; });
    QCOMPARE(handBack(focus, FocusTarget::allowedApplication), false);
    QTest::qWait(100);
    QCOMPARE(activeWindow(), quint32(m_ownWindow.winId()));
}

QTEST_MAIN(FocusHandbackTest)
#include "tst_focus_handback.moc"
