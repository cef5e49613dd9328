#include "app/hotkey_dispatch.h"
#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "platform/xkb_layout_probe.h"
#include "support/temporary_settings.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>

#include <memory>

namespace {

class OverlayDouble : public Overlay {
public:
    bool isVisible() const override { return visible; }
    void setVisible(bool value) override
    {
        visible = value;
        calls.append(value ? QStringLiteral("show") : QStringLiteral("hide"));
    }
    void updateWindows() override { calls.append(QStringLiteral("update")); }
    bool isAllowed() const override { return allowed; }

    bool visible = false;
    bool allowed = true;
    QStringList calls;
};

const KeyEvent escape{{VirtualKey::escape, 0}, QStringLiteral("\x1b")};
const KeyEvent controlV{{VirtualKey::v, KeyFlags::control}, QStringLiteral("v")};
const KeyEvent f6{{97, KeyFlags::function}, {}};
const KeyEvent shiftF6{{97, KeyFlags::function | KeyFlags::shift}, {}};
const KeyEvent capsLockF6{{97, KeyFlags::function | KeyFlags::capsLock}, {}};
const KeyEvent capsLockControlV{{VirtualKey::v, KeyFlags::control | KeyFlags::capsLock}, QStringLiteral("v")};
const KeyEvent space{{VirtualKey::space, 0}, QStringLiteral(" ")};

} // namespace

using KeyEvents = QList<KeyEvent>;

// The reaction to key releases over real settings, a US key map and a recording injector.
class HotkeyDispatchTest : public QObject {
    Q_OBJECT

private slots:
    void keyReleasesReact_data();
    void keyReleasesReact();
    void aPasteWaitsWithoutHoldingTheEventLoop();

private:
    std::unique_ptr<XkbLayoutProbe> m_layout = XkbLayoutProbe::fromNames("us");
};

void HotkeyDispatchTest::keyReleasesReact_data()
{
    QTest::addColumn<KeyEvents>("releases");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("pasteClipboard");
    QTest::addColumn<QString>("actionCam");
    QTest::addColumn<QStringList>("overlayCalls");
    QTest::addColumn<QStringList>("sent");

    const QStringList f5{"96↓", "96↑"};
    const QStringList typedHi{"4↓", "4↑", "34↓", "34↑"};
    QTest::newRow("Escape while open closes and presses the action cam")
        << KeyEvents{escape} << true << true << false << "F5" << QStringList{"hide", "update"} << f5;
    QTest::newRow("Escape while closed only refreshes")
        << KeyEvents{escape} << false << true << false << "F5" << QStringList{"hide", "update"} << QStringList{};
    QTest::newRow("paste types the clipboard instead of toggling")
        << KeyEvents{controlV} << false << true << true << "F5" << QStringList{} << typedHi;
    QTest::newRow("paste disabled: Control+V is the secondary toggle")
        << KeyEvents{controlV} << false << true << false << "F5" << QStringList{"show", "update"} << f5;
    QTest::newRow("paste with the overlay open: Control+V toggles")
        << KeyEvents{controlV} << true << true << true << "F5" << QStringList{"hide", "update"} << f5;
    QTest::newRow("paste with another application in front: Control+V toggles")
        << KeyEvents{controlV} << false << false << true << "F5" << QStringList{"show", "update"} << f5;
    QTest::newRow("toggle twice presses the action cam twice")
        << KeyEvents{f6, f6} << false << true << false << u"⌃ + F5"_qs
        << QStringList{"show", "update", "hide", "update"}
        << QStringList{"59↓", "96↓", "96↑", "59↑", "59↓", "96↓", "96↑", "59↑"};
    QTest::newRow("Caps Lock never stops a match")
        << KeyEvents{capsLockF6, capsLockControlV} << false << true << false << "F5"
        << QStringList{"show", "update", "hide", "update"} << f5 + f5;
    QTest::newRow("matching is exact: Shift+F6 is not F6")
        << KeyEvents{shiftF6} << false << true << false << "F5" << QStringList{} << QStringList{};
    QTest::newRow("an action cam of spaces presses nothing")
        << KeyEvents{f6} << false << true << false << "   " << QStringList{"show", "update"} << QStringList{};
    QTest::newRow("other keys and Space do nothing")
        << KeyEvents{space, {{0, 0}, QStringLiteral("a")}} << false << true << false << "F5" << QStringList{}
        << QStringList{};
}

void HotkeyDispatchTest::keyReleasesReact()
{
    QFETCH(KeyEvents, releases);
    QFETCH(bool, visible);
    QFETCH(bool, allowed);
    QFETCH(bool, pasteClipboard);
    QFETCH(QString, actionCam);
    QFETCH(QStringList, overlayCalls);
    QFETCH(QStringList, sent);

    TemporarySettings settings;
    Preferences &preferences = settings.preferences();
    preferences.setString(Settings::windowToggleEvent.key, QStringLiteral("F6"));
    preferences.setString(Settings::windowToggleSecondaryEvent.key, u"⌃ + V"_qs);
    preferences.setString(Settings::actionCamToggleEvent.key, actionCam);
    preferences.setBoolean(Settings::pasteClipboard.key, pasteClipboard);
    QGuiApplication::clipboard()->setText(QStringLiteral("hi"));

    RecordingInjector injector;
    FocusDouble focus;
    ClipboardManager clipboardManager(*m_layout, injector, focus);
    OverlayDouble overlay;
    overlay.visible = visible;
    overlay.allowed = allowed;
    // A paste waits for no time here: it is typed at the first turn of the event loop.
    HotkeyDispatch dispatch(preferences, clipboardManager, overlay, std::chrono::milliseconds(0));
    for (const KeyEvent &release : releases)
        dispatch.handleKeyUp(release);
    QCoreApplication::sendPostedEvents();

    QCOMPARE(overlay.calls, overlayCalls);
    QTRY_COMPARE(injector.events, sent);
}

// The player has time to let go of Control+V, while the overlay keeps drawing and the keys
// keep being read; the text is the clipboard's when it is typed.
void HotkeyDispatchTest::aPasteWaitsWithoutHoldingTheEventLoop()
{
    TemporarySettings settings;
    settings.preferences().setBoolean(Settings::pasteClipboard.key, true);
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    RecordingInjector injector;
    FocusDouble focus;
    ClipboardManager clipboardManager(*m_layout, injector, focus);
    OverlayDouble overlay;
    HotkeyDispatch dispatch(settings.preferences(), clipboardManager, overlay);
    QElapsedTimer sinceRelease;
    sinceRelease.start();
    dispatch.handleKeyUp(controlV);
    QCOMPARE(injector.runs, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("hi"));
    QTRY_COMPARE(injector.runs, 1);
    QVERIFY(sinceRelease.elapsed() >= HotkeyDispatch::defaultPasteDelay.count());
    QTRY_COMPARE(injector.events, (QStringList{"4↓", "4↑", "34↓", "34↑"}));
}

QTEST_MAIN(HotkeyDispatchTest)
#include "tst_hotkey_dispatch.moc"
