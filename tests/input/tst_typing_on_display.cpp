#include "input/display_keyboard.h"
#include "input/event_loop_watch.h"
#include "input/keyboard_services.h"
#include "input/readable_keys.h"
#include "input/typing_target_process.h"
#include "platform/clipboard_text.h"
#include "platform/front_app_tracker.h"
#include "platform/x11_connection.h"
#include "platform/x11_properties.h"
#include "platform/xtest_key_injector.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <list>
#include <memory>
#include <optional>

using DisplayKeyboard::keyboardMapping;
using DisplayKeyboard::keysDown;

namespace {

// Stops the window manager of this test's display while it is in scope, as a loaded one that
// has not yet got to a request. A shell of its own holds it stopped and lets it go on when
// told, or when this process ends before that.
class StoppedWindowManager {
public:
    StoppedWindowManager()
    {
        const QString pid = windowManagerOfThisDisplay();
        if (pid.isEmpty())
            return;
        m_holder.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                              QStringLiteral("kill -STOP \"$1\" && echo stopped; read _; kill -CONT \"$1\""),
                                              QStringLiteral("sh"), pid});
        m_stopped = m_holder.waitForReadyRead(10000) && m_holder.readAll().startsWith("stopped");
    }
    ~StoppedWindowManager()
    {
        m_holder.closeWriteChannel();
        m_holder.waitForFinished(10000);
    }
    bool isStopped() const { return m_stopped; }

private:
    // The openbox that the session started on our display: the one with our DISPLAY.
    static QString windowManagerOfThisDisplay()
    {
        const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile command(QStringLiteral("/proc/%1/comm").arg(pid));
            QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
            if (command.open(QIODevice::ReadOnly) && command.readAll() == "openbox\n"
                && environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(display))
                return pid;
        }
        return {};
    }

    QProcess m_holder;
    bool m_stopped = false;
};

} // namespace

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
    void theRunsShiftIsPressedAgainWhenThePlayerLetsGo();
    void heldShiftIsPutBackWhileStillHeld_data();
    void heldShiftIsPutBackWhileStillHeld();
    void aLayoutSwitchAfterStartIsFollowed();
    void aGroupLockedJustBeforeARunIsFollowed();
    void optionIsTheLeftAlt();
    void aPasteGetsTheClipboardOfNow();
    void typingWaitsForTheFocusFromTheEventLoop_data();
    void typingWaitsForTheFocusFromTheEventLoop();
    void globalMonitorReportsOtherClientsKeysOnly();
    void keysInOurOwnWindowCountOnce();
    void aCombinationFiresOncePerPress_data();
    void aCombinationFiresOncePerPress();
    void shiftClickIsSeen();
    void endingDuringALoginFillLetsGoOfItsKeys();
    // Last: the windows it starts stay until the end.
    void everyCharacterArrivesOnEveryLayout_data();
    void everyCharacterArrivesOnEveryLayout();

private:
    static void run(const QString &command)
    {
        QCOMPARE(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), command}), 0);
    }
    void typeAndExpect(KeyboardServices &services, const QString &text);
    // What typeText answers, once it has.
    static QString typed(ClipboardManager &manager, const QString &text);
    static quint32 inputFocus();
    static quint32 clipboardOwner();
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
    std::list<TypingTargetProcess> m_layoutTargets;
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
    // Qt may still think the window active from before the last case handed the focus to the
    // target: only the server's focus tells that the activation has been carried out.
    QTRY_COMPARE(inputFocus(), quint32(m_ownWindow.winId()));
    QVERIFY(QTest::qWaitForWindowActive(&m_ownWindow));
}

void TypingOnDisplayTest::cleanupTestCase()
{
    run(QStringLiteral("setxkbmap us"));
}

QString TypingOnDisplayTest::typed(ClipboardManager &manager, const QString &text)
{
    std::optional<QString> answer;
    manager.typeText(text, [&answer](const QString &result) { answer = result; });
    // The run goes out from the event loop; a layout that reaches most characters through
    // AltGr, dead keys and rebound keys pauses often, and a loaded machine stretches each pause.
    return QTest::qWaitFor([&answer] { return answer.has_value(); }, 60000) ? *answer : QStringLiteral("no answer");
}

void TypingOnDisplayTest::typeAndExpect(KeyboardServices &services, const QString &text)
{
    const QString before = m_target.text();
    QCOMPARE(typed(services.clipboardManager(), text), ClipboardManager::typedText);
    QTRY_COMPARE_WITH_TIMEOUT(m_target.text(), before + text, 30000);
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
    // The right Shift, as a second keyboard would: the test and the run share the XTest
    // device, so a late release of the left one would lift the run's own Shift too.
    run(QStringLiteral("xdotool keydown Shift_R; (sleep 0.3; xdotool keyup Shift_R) >/dev/null 2>&1 &"));
    typeAndExpect(services, QStringLiteral("[&bnabaaa=]"));
}

// The player's Shift and the run's own go through the one XTest device, and xdotool lets
// go of every key of a modifier: letting go of Shift_R lifts the run's Shift_L too, between
// the run's Shift and its main key.
void TypingOnDisplayTest::theRunsShiftIsPressedAgainWhenThePlayerLetsGo()
{
    run(QStringLiteral("setxkbmap de"));
    KeyboardServices services(*m_tracker, {});
    const Chord equals = services.clipboardManager().keyMap().value(QStringLiteral("="));
    QCOMPARE(equals.size(), 2);
    std::optional<bool> handedBack;
    services.focusHandback().handBack(FocusTarget::otherApplication, [&](bool answer) { handedBack = answer; });
    QTRY_COMPARE(handedBack, true);
    const QString before = m_target.text();
    run(QStringLiteral("xdotool keydown Shift_R"));
    XTestKeyInjector injector;
    injector.beginRun();
    injector.post(equals.at(1), KeyDirection::down);
    run(QStringLiteral("xdotool keyup Shift_R"));
    injector.post(equals.at(0), KeyDirection::down);
    injector.post(equals.at(0), KeyDirection::up);
    injector.post(equals.at(1), KeyDirection::up);
    injector.endRun();
    QTRY_COMPARE(m_target.text(), before + u'=');
    QCOMPARE(keysDown(), QList<int>{});
}

quint32 TypingOnDisplayTest::inputFocus()
{
    const X11Connection connection;
    const auto focus = takeReply(
        xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr));
    return focus ? focus->focus : 0;
}

// Chat links, punctuation, digits, capitals and characters that many layouts type only
// through a dead key or not at all.
void TypingOnDisplayTest::everyCharacterArrivesOnEveryLayout_data()
{
    QTest::addColumn<QString>("layout");
    for (const char *layout : {"us", "de", "fr", "ch", "gb"})
        QTest::newRow(layout) << QString::fromLatin1(layout);
}

void TypingOnDisplayTest::everyCharacterArrivesOnEveryLayout()
{
    QFETCH(QString, layout);
    run(QStringLiteral("setxkbmap ") + layout);
    const QList<quint32> mapping = keyboardMapping();
    // A target started on the layout, as a game that the player starts with it. It lives
    // until the end, so the next one never gets its window id while the window manager
    // still forgets this one.
    TypingTargetProcess &target = m_layoutTargets.emplace_back();
    QVERIFY(target.start());
    QTRY_COMPARE(m_tracker->current().window, target.window());
    KeyboardServices services(*m_tracker, {});
    // The keyboard focus itself, not only the window manager's word, is on the new window.
    run(QStringLiteral("xdotool windowactivate --sync %1 windowfocus --sync %1").arg(target.window()));
    QTRY_COMPARE(inputFocus(), target.window());
    const QString text = u"[&BDAEAAA=] /wave @ Hello, World! 0123456789 ä Ä ö ü ß é É ñ ^ ` ~ € {|}"_qs;
    QCOMPARE(typed(services.clipboardManager(), text), ClipboardManager::typedText);
    // A loaded machine may keep the target busy a while with the keymaps the run changed.
    QTRY_COMPARE_WITH_TIMEOUT(target.text(), text, 30000);
    QCOMPARE(keysDown(), QList<int>{});
    QCOMPARE(keyboardMapping(), mapping);
}

void TypingOnDisplayTest::heldShiftIsPutBackWhileStillHeld_data()
{
    QTest::addColumn<bool>("letGoDuringTheRun");
    QTest::newRow("held across the run") << false;
    QTest::newRow("let go during the run") << true;
}

// The test holds Shift through XTest, as xdotool does; the run lets go of it, types
// unshifted, and puts it back only if the test has not let go in the meantime.
void TypingOnDisplayTest::heldShiftIsPutBackWhileStillHeld()
{
    QFETCH(bool, letGoDuringTheRun);
    constexpr int leftShift = 50;
    KeyboardServices services(*m_tracker, [](const QString &) { return true; });
    run(QStringLiteral("xdotool keydown shift"));
    QCOMPARE(keysDown(), QList<int>{leftShift});
    const QString before = m_target.text();
    QString result;
    services.clipboardManager().typeLogin(u"[&BDAEAAA=] 1,2"_qs, [&](const QString &answer) {
        result = answer;
    });
    if (letGoDuringTheRun)
        run(QStringLiteral("xdotool keyup shift"));
    QTRY_COMPARE(result, ClipboardManager::typedText);
    QTRY_COMPARE(m_target.text(), before + u"[&BDAEAAA=] 1,2"_qs);
    QCOMPARE(keysDown(), letGoDuringTheRun ? QList<int>{} : QList<int>{leftShift});
    run(QStringLiteral("xdotool keyup shift"));
    QCOMPARE(keysDown(), QList<int>{});
}

void TypingOnDisplayTest::aLayoutSwitchAfterStartIsFollowed()
{
    KeyboardServices services(*m_tracker, {});
    QSignalSpy changed(&services, &KeyboardServices::layoutChanged);
    run(QStringLiteral("setxkbmap de"));
    QVERIFY(changed.wait());
    typeAndExpect(services, u"[&BDAEAAA=] Yz /wave @ ß"_qs);
}

// A player switches layout and at once presses a hotkey: the run starts before the event loop
// has handled the notification of the switch.
void TypingOnDisplayTest::aGroupLockedJustBeforeARunIsFollowed()
{
    run(QStringLiteral("setxkbmap -layout us,de"));
    QVERIFY(DisplayKeyboard::lockGroup(0));
    KeyboardServices services(*m_tracker, {});
    std::optional<bool> handedBack;
    services.focusHandback().handBack(FocusTarget::otherApplication, [&](bool answer) { handedBack = answer; });
    QTRY_COMPARE(handedBack, true);
    const QString before = m_target.text();
    const QString text = u"[&BDAEAAA=] Yz /wave"_qs;
    QVERIFY(DisplayKeyboard::lockGroup(1));
    // The target has the focus, so the run starts before typeText returns.
    QCOMPARE(typed(services.clipboardManager(), text), ClipboardManager::typedText);
    QTRY_COMPARE(m_target.text(), before + text);
    QVERIFY(DisplayKeyboard::lockGroup(0));
}

// "⌥" is the left Alt key (Mod1), which a game reads as Alt, never as AltGr.
void TypingOnDisplayTest::optionIsTheLeftAlt()
{
    run(QStringLiteral("setxkbmap de"));
    KeyboardServices services(*m_tracker, {});
    const QString f6WithAlt = QStringLiteral("%1 %2").arg(int(Qt::Key_F6)).arg(int(Qt::AltModifier));
    services.clipboardManager().pressKeys(u"⌥ + F6"_qs);
    QTRY_VERIFY(m_target.keyPresses().contains(f6WithAlt));
    QTRY_COMPARE(keysDown(), QList<int>{});
}

quint32 TypingOnDisplayTest::clipboardOwner()
{
    const X11Connection connection;
    const xcb_atom_t clipboard = internAtom(connection.get(), "CLIPBOARD");
    const auto owner = takeReply(xcb_get_selection_owner_reply(
        connection.get(), xcb_get_selection_owner(connection.get(), clipboard), nullptr));
    return owner ? owner->owner : 0;
}

// The player copies in a Qt program (the target), which refuses, as ICCCM asks, a request
// from before it took the clipboard; this process's Qt saw its last event before that.
void TypingOnDisplayTest::aPasteGetsTheClipboardOfNow()
{
    KeyboardServices services(*m_tracker, {});
    typeAndExpect(services, QStringLiteral("copied text"));
    const quint32 ownerBefore = clipboardOwner();
    // Everything is copied, and the cursor goes back to the end for the cases after this.
    run(QStringLiteral("xdotool key ctrl+a ctrl+c ctrl+End"));
    QTRY_VERIFY(clipboardOwner() != ownerBefore);
    QCOMPARE(clipboardTextNow(), m_target.text());
}

void TypingOnDisplayTest::typingWaitsForTheFocusFromTheEventLoop_data()
{
    QTest::addColumn<bool>("switchComes");
    QTest::newRow("the window manager switches late") << true;
    QTest::newRow("the window manager never switches") << false;
}

// While the window manager has not yet given the target the focus (stopped here, as a loaded
// one that has not got to the request), the event loop keeps answering, nothing is typed and
// a second request waits behind the first. Once it switches both arrive, in order; when it
// never does, both fail at the deadline and nothing is typed after it.
void TypingOnDisplayTest::typingWaitsForTheFocusFromTheEventLoop()
{
    QFETCH(bool, switchComes);
    KeyboardServices services(*m_tracker, {});
    ClipboardManager &clipboardManager = services.clipboardManager();
    const QString before = m_target.text();
    QStringList answers;
    {
        const StoppedWindowManager windowManager;
        QVERIFY(windowManager.isStopped());
        const EventLoopWatch watch;
        clipboardManager.typeText(QStringLiteral("[&BDAEAAA=]"), [&](const QString &answer) { answers.append(answer); });
        clipboardManager.typeText(QStringLiteral(" /wave"), [&](const QString &answer) { answers.append(answer); });
        if (switchComes) {
            // A second of the window manager's silence: no answer may come in it.
            QVERIFY(!QTest::qWaitFor([&] { return !answers.isEmpty(); }, 1000));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 10000);
        }
        QCOMPARE(m_target.text(), before);
        QVERIFY2(watch.longestWait() <= 50,
                 qPrintable(QStringLiteral("the event loop waited %1 ms").arg(watch.longestWait())));
    }
    if (!switchComes) {
        QCOMPARE(answers, QStringList(2, ClipboardManager::notTypedText));
        // The late switch types nothing.
        QTRY_COMPARE(inputFocus(), m_target.window());
        QCOMPARE(typed(clipboardManager, QStringLiteral("!")), ClipboardManager::typedText);
        QTRY_COMPARE(m_target.text(), before + u'!');
        return;
    }
    QTRY_COMPARE(answers, QStringList(2, ClipboardManager::typedText));
    QTRY_COMPARE(m_target.text(), before + QStringLiteral("[&BDAEAAA=] /wave"));
}

void TypingOnDisplayTest::aCombinationFiresOncePerPress_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("keys");

    const QString modifiersFirst = QStringLiteral("keydown ctrl keydown shift keydown F5 keyup ctrl keyup shift keyup F5");
    const QString modifiersLast = QStringLiteral("keydown ctrl keydown shift keydown F5 keyup F5 keyup shift keyup ctrl");
    const QString chord = QStringLiteral("key ctrl+shift+F5");
    for (const char *lock : {"", "Caps_Lock", "Num_Lock"}) {
        QTest::addRow("%s modifiers let go first", lock) << lock << modifiersFirst;
        QTest::addRow("%s modifiers let go last", lock) << lock << modifiersLast;
        QTest::addRow("%s xdotool chord", lock) << lock << chord;
    }
}

void TypingOnDisplayTest::aCombinationFiresOncePerPress()
{
    QFETCH(QString, lock);
    QFETCH(QString, keys);
    KeyboardServices services(*m_tracker, {});
    typeAndExpect(services, QStringLiteral("x"));
    QTRY_VERIFY(!QGuiApplication::focusWindow());
    QSignalSpy released(&services, &KeyboardServices::keyReleased);
    // Escape after the combination marks the end of what it reported.
    const QString lockKey = lock.isEmpty() ? QString() : QStringLiteral(" key ") + lock;
    run(QStringLiteral("xdotool") + lockKey + u' ' + keys + QStringLiteral(" key Escape"));
    QList<KeyEvent> events;
    QTRY_VERIFY(!released.isEmpty() && released.last().first().value<KeyEvent>().stroke.keyCode == VirtualKey::escape);
    for (const QList<QVariant> &signal : released) {
        const auto event = signal.first().value<KeyEvent>();
        if (event.stroke.keyCode != 71) // Num Lock is the keypad's Clear key
            events.append(event);
    }
    if (!lock.isEmpty())
        run(QStringLiteral("xdotool key ") + lock);
    QCOMPARE(events.size(), 2);
    KeyEvent event = events.first();
    QCOMPARE(event.stroke.hasFlag(KeyFlags::capsLock), lock == QStringLiteral("Caps_Lock"));
    event.stroke.flags &= ~KeyFlags::capsLock;
    QCOMPARE(readableKeys(event), u"⌃ + ⇧ + F5"_qs);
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

// The player quits while a login is being filled: the keys that the fill held down go up and
// the key it bound is free again.
void TypingOnDisplayTest::endingDuringALoginFillLetsGoOfItsKeys()
{
    run(QStringLiteral("setxkbmap de"));
    const QList<quint32> mapping = keyboardMapping();
    auto services = std::make_unique<KeyboardServices>(*m_tracker, [](const QString &) { return true; });
    // A composed ñ binds the compose key; each [ holds AltGr for a while, some seconds in all.
    services->clipboardManager().typeLogin(u"ñ"_qs + QString(30, u'['), [](const QString &) {});
    QTRY_VERIFY_WITH_TIMEOUT(!keysDown().isEmpty(), 10000);
    QVERIFY(keyboardMapping() != mapping);
    services.reset();
    QTRY_COMPARE(keysDown(), QList<int>{});
    QCOMPARE(keyboardMapping(), mapping);
}

QTEST_MAIN(TypingOnDisplayTest)
#include "tst_typing_on_display.moc"
