#include "input/click_activation.h"
#include "input/typing_target_process.h"
#include "platform/focus_arrival_watch.h"
#include "platform/own_keyboard_focus.h"

#include <qpa/qwindowsysteminterface.h>

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// A click into one of our windows while another application has the keyboard, on the test
// session's X server with openbox: what waits for the click knows the server's focus, not Qt's.
class ClickActivationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theWatchTellsWhenTheServerMovesTheFocus();
    void theWatchTellsAtOnceWhenTheFocusIsThere();
    void aClickSettlesOnlyOnceTheServerGaveUsTheFocus();

private:
    void activate(quint32 window);

    TypingTargetProcess m_game{QStringLiteral("game.client")};
    QWidget m_ownWindow;
};

void ClickActivationTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs in the headless session");
    QVERIFY(m_game.start());
    m_ownWindow.resize(200, 100);
    m_ownWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_ownWindow));
}

void ClickActivationTest::init()
{
    activate(m_game.window());
    QVERIFY(!keyboardFocusIsOurs(X11Connection::shared()));
    // Qt lets go of its focus window only a while after the server moved the focus.
    QTRY_VERIFY(!QGuiApplication::focusWindow());
}

void ClickActivationTest::activate(quint32 window)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)}),
             0);
}

void ClickActivationTest::theWatchTellsWhenTheServerMovesTheFocus()
{
    FocusArrivalWatch watch(X11Connection::shared());
    QSignalSpy arrived(&watch, &FocusArrivalWatch::arrived);
    watch.watch(quint32(m_ownWindow.winId()));
    QCOMPARE(arrived.count(), 0);
    activate(quint32(m_ownWindow.winId()));
    QTRY_COMPARE(arrived.count(), 1);
}

void ClickActivationTest::theWatchTellsAtOnceWhenTheFocusIsThere()
{
    activate(quint32(m_ownWindow.winId()));
    FocusArrivalWatch watch(X11Connection::shared());
    QSignalSpy arrived(&watch, &FocusArrivalWatch::arrived);
    watch.watch(quint32(m_ownWindow.winId()));
    QCOMPARE(arrived.count(), 1);
}

// Qt may make the clicked window its focus window before the server moves the keyboard there:
// work that waited only for Qt would type into our own window.
void ClickActivationTest::aClickSettlesOnlyOnceTheServerGaveUsTheFocus()
{
    ClickActivation activation;
    QWindow *window = m_ownWindow.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
    std::optional<bool> focusOursWhenSettled;
    activation.whenSettled([&] { focusOursWhenSettled = keyboardFocusIsOurs(X11Connection::shared()); });
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(window);
    QVERIFY(!focusOursWhenSettled);

    activate(quint32(m_ownWindow.winId()));
    QTRY_VERIFY(focusOursWhenSettled);
    QCOMPARE(*focusOursWhenSettled, true);
}

QTEST_MAIN(ClickActivationTest)
#include "tst_click_activation.moc"
