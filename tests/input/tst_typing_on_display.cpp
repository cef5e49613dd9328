#include "input/keyboard_services.h"
#include "input/readable_keys.h"
#include "input/typing_target_process.h"
#include "platform/front_app_tracker.h"

#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

// Typing and key monitoring on the real X server of the test session: the text arrives in
// another process's window, whatever the layout, and the monitors tell other clients' keys
// from our own.
class TypingOnDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void typedTextArrivesExactly_data();
    void typedTextArrivesExactly();
    void capsLockDoesNotChangeTheText();
    void heldShiftIsLetGoFirst();
    void globalMonitorReportsOtherClientsKeysOnly();
    void keysInOurOwnWindowCountOnce();
    void shiftClickIsSeen();

private:
    static void run(const QString &command)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), command}), 0);
    }
    void typeAndExpect(KeyboardServices &services, const QString &text);
    // Exactly one release was reported, of `readable`, and no more follow.
    static void expectOnlyRelease(QSignalSpy &released, const QString &readable)
    {
        QTRY_COMPARE(released.count(), 1);
        QCOMPARE(readableKeys(released.first().first().value<KeyEvent>()), readable);
        QTest::qWait(200);
        QCOMPARE(released.count(), 1);
    }

    std::unique_ptr<FrontAppTracker> m_tracker;
    TypingTargetProcess m_target;
    QWidget m_ownWindow;
};

void TypingOnDisplayTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs in the headless session");
    run(QStringLiteral("setxkbmap us"));
    m_tracker = std::make_unique<FrontAppTracker>();
    QVERIFY(m_target.start());
    QTRY_COMPARE(m_tracker->current().window, m_target.window());
    m_ownWindow.setWindowTitle(QStringLiteral("overlay"));
    m_ownWindow.resize(200, 100);
    m_ownWindow.show();
}

// Every case starts with our window in front, as after a click into the overlay.
void TypingOnDisplayTest::init()
{
    m_ownWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_ownWindow));
}

void TypingOnDisplayTest::cleanupTestCase()
{
    run(QStringLiteral("setxkbmap us"));
}

void TypingOnDisplayTest::typeAndExpect(KeyboardServices &services, const QString &text)
{
    const QString before = m_target.text();
    QCOMPARE(services.clipboardManager().typeText(text), QStringLiteral("typed in app"));
    QTRY_COMPARE(m_target.text(), before + text);
}

void TypingOnDisplayTest::typedTextArrivesExactly_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("text");

    for (const QString layout : {QStringLiteral("us"), QStringLiteral("de")}) {
        const QByteArray name = layout.toUtf8();
        QTest::addRow("%s emote", name.constData()) << layout << "/dance @";
        QTest::addRow("%s chat link", name.constData()) << layout << "[&BDQEAAA=]";
        QTest::addRow("%s case and digits", name.constData()) << layout << "Hello World 0123456789";
        QTest::addRow("%s line feed", name.constData()) << layout << "first line\nsecond line";
    }
}

void TypingOnDisplayTest::typedTextArrivesExactly()
{
    QFETCH(QString, layout);
    QFETCH(QString, text);
    run(QStringLiteral("setxkbmap ") + layout);
    KeyboardServices services(*m_tracker, {});
    typeAndExpect(services, text);
}

void TypingOnDisplayTest::capsLockDoesNotChangeTheText()
{
    KeyboardServices services(*m_tracker, {});
    run(QStringLiteral("xdotool key Caps_Lock"));
    typeAndExpect(services, QStringLiteral("Password1"));
    // Caps Lock is on again afterwards: another client's key comes out in upper case.
    const QString typed = m_target.text();
    run(QStringLiteral("xdotool key q Caps_Lock"));
    QTRY_COMPARE(m_target.text(), typed + QStringLiteral("Q"));
}

void TypingOnDisplayTest::heldShiftIsLetGoFirst()
{
    KeyboardServices services(*m_tracker, {});
    run(QStringLiteral("xdotool keydown shift; (sleep 0.3; xdotool keyup shift) >/dev/null 2>&1 &"));
    typeAndExpect(services, QStringLiteral("[&bnabaaa=]"));
}

void TypingOnDisplayTest::globalMonitorReportsOtherClientsKeysOnly()
{
    KeyboardServices services(*m_tracker, {});
    QSignalSpy released(&services, &KeyboardServices::keyReleased);
    typeAndExpect(services, QStringLiteral("Abc"));
    QTRY_VERIFY(!QGuiApplication::focusWindow());
    // The modifiers are let go after the key (xdotool's own chords release them first).
    run(QStringLiteral("xdotool keydown ctrl+shift key F5 keyup shift+ctrl"));
    expectOnlyRelease(released, u"⌃ + ⇧ + F5"_qs);
}

void TypingOnDisplayTest::keysInOurOwnWindowCountOnce()
{
    KeyboardServices services(*m_tracker, {});
    QSignalSpy released(&services, &KeyboardServices::keyReleased);
    run(QStringLiteral("xdotool keydown super key x keyup super"));
    expectOnlyRelease(released, u"⌘ + X"_qs);
}

// The chat-link button reads Shift at the moment of a click into the overlay.
void TypingOnDisplayTest::shiftClickIsSeen()
{
    KeyboardServices services(*m_tracker, {});
    ClipboardManager &clipboardManager = services.clipboardManager();
    QList<bool> shiftAtClick;
    QPushButton button(QStringLiteral("waypoint"), &m_ownWindow);
    button.show();
    connect(&button, &QPushButton::clicked, [&] { shiftAtClick.append(clipboardManager.shiftPressed()); });
    const QString window = QString::number(m_ownWindow.winId());
    run(QStringLiteral("xdotool mousemove --window %1 20 10 click 1 keydown shift click 1 keyup shift").arg(window));
    QTRY_COMPARE(shiftAtClick, (QList<bool>{false, true}));
}

QTEST_MAIN(TypingOnDisplayTest)
#include "tst_typing_on_display.moc"
