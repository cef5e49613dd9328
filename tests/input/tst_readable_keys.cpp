#include "input/readable_keys.h"
#include "platform/virtual_key_table.h"
#include "platform/x11_key_translation.h"
#include "platform/xkb_layout_probe.h"

#include <QTest>

#include <xcb/xproto.h>

// Readable key strings of key events, and of X key events through the translation that
// sets the flags the strings expect, on a US layout.
class ReadableKeysTest : public QObject {
    Q_OBJECT

private slots:
    void keyEventsRead_data();
    void keyEventsRead();
    void xKeyEventsRead_data();
    void xKeyEventsRead();
    void everyKeyHasANameOfItsOwn_data();
    void everyKeyHasANameOfItsOwn();
    void noTwoKeysReadAlike();
};

void ReadableKeysTest::keyEventsRead_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<qulonglong>("flags");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("readable");

    QTest::newRow("F5 ignores the Function flag") << 96 << qulonglong(KeyFlags::function) << "" << "F5";
    QTest::newRow("fn on keys outside the table") << 0 << qulonglong(KeyFlags::function) << "a" << "fn + A";
    QTest::newRow("every prefix in order") << 0
        << qulonglong(KeyFlags::command | KeyFlags::control | KeyFlags::function | KeyFlags::capsLock
                      | KeyFlags::option | KeyFlags::shift | KeyFlags::numericPad)
        << "a" << u"⌘ + ⌃ + fn + ⇪ + ⌥ + ⇧ + numpad A"_qs;
    QTest::newRow("Return") << 36 << qulonglong(0) << "\r" << u"↩︎"_qs;
    QTest::newRow("keypad Enter") << 76 << qulonglong(0) << "\r" << u"↩︎"_qs;
    QTest::newRow("Space") << 49 << qulonglong(0) << " " << u"␣"_qs;
    QTest::newRow("Delete") << 51 << qulonglong(0) << "\b" << u"⌫"_qs;
    QTest::newRow("Escape") << 53 << qulonglong(KeyFlags::shift) << "\x1b" << u"⇧ + ESC"_qs;
    QTest::newRow("a key that types nothing") << int(VirtualKey::none) << qulonglong(KeyFlags::control) << ""
                                              << u"⌃ + "_qs;
}

void ReadableKeysTest::keyEventsRead()
{
    QFETCH(int, keyCode);
    QFETCH(qulonglong, flags);
    QFETCH(QString, characters);
    QFETCH(QString, readable);
    QCOMPARE(readableKeys(KeyEvent{{std::uint16_t(keyCode), flags}, characters}), readable);
}

void ReadableKeysTest::xKeyEventsRead_data()
{
    QTest::addColumn<int>("xKeyCode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("readable");

    constexpr int numLock = XCB_MOD_MASK_2;
    QTest::newRow("Control+Shift+A") << 38 << int(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT) << u"⌃ + ⇧ + A"_qs;
    QTest::newRow("Super+Alt+1") << 10 << int(XCB_MOD_MASK_4 | XCB_MOD_MASK_1) << u"⌘ + ⌥ + 1"_qs;
    QTest::newRow("AltGr is Option") << 24 << int(XCB_MOD_MASK_5) << u"⌥ + Q"_qs;
    QTest::newRow("F5") << 71 << 0 << "F5";
    QTest::newRow("Control+Shift+F5") << 71 << int(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT) << u"⌃ + ⇧ + F5"_qs;
    QTest::newRow("Insert") << 118 << 0 << "Insert";
    QTest::newRow("left arrow") << 113 << 0 << u"numpad ←"_qs;
    QTest::newRow("keypad 1") << 87 << numLock << "numpad 1";
    QTest::newRow("keypad 1 without Num Lock") << 87 << 0 << "numpad 1";
    QTest::newRow("Return") << 36 << 0 << u"↩︎"_qs;
    QTest::newRow("keypad Enter") << 104 << numLock << u"↩︎"_qs;
    QTest::newRow("Space") << 65 << 0 << u"␣"_qs;
    QTest::newRow("Escape") << 9 << numLock << "ESC";
    QTest::newRow("Caps Lock on") << 38 << int(XCB_MOD_MASK_LOCK) << u"⇪ + A"_qs;
    QTest::newRow("Caps Lock and Shift") << 71 << int(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_SHIFT) << u"⇪ + ⇧ + F5"_qs;
    QTest::newRow("Num Lock adds nothing") << 55 << numLock << "V";
}

void ReadableKeysTest::xKeyEventsRead()
{
    QFETCH(int, xKeyCode);
    QFETCH(int, state);
    QFETCH(QString, readable);
    const auto layout = XkbLayoutProbe::fromNames("us");
    QCOMPARE(readableKeys(keyEventFromX(std::uint8_t(xKeyCode), std::uint32_t(state), *layout)), readable);
}

void ReadableKeysTest::everyKeyHasANameOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<int>("xKeyCode");
    QTest::addColumn<QString>("readable");

    QTest::newRow("de dead circumflex") << QByteArray("de") << QByteArray() << 49 << u"⌃ + ^"_qs;
    QTest::newRow("de dead acute") << QByteArray("de") << QByteArray() << 21 << u"⌃ + ´"_qs;
    QTest::newRow("us intl dead grave") << QByteArray("us") << QByteArray("intl") << 49 << u"⌃ + `"_qs;
    QTest::newRow("pt dead tilde") << QByteArray("pt") << QByteArray() << 51 << u"⌃ + ~"_qs;
    QTest::newRow("Print") << QByteArray("de") << QByteArray() << 107 << u"⌃ + Print"_qs;
    QTest::newRow("Pause") << QByteArray("de") << QByteArray() << 127 << u"⌃ + Pause"_qs;
    QTest::newRow("Menu") << QByteArray("de") << QByteArray() << 135 << u"⌃ + Menu"_qs;
    QTest::newRow("Insert") << QByteArray("de") << QByteArray() << 118 << u"⌃ + Insert"_qs;
    QTest::newRow("Scroll Lock") << QByteArray("de") << QByteArray() << 78 << u"⌃ + Scroll Lock"_qs;
}

void ReadableKeysTest::everyKeyHasANameOfItsOwn()
{
    QFETCH(QByteArray, layout);
    QFETCH(QByteArray, variant);
    QFETCH(int, xKeyCode);
    QFETCH(QString, readable);
    const auto probe = XkbLayoutProbe::fromNames(layout.constData(), variant.constData());
    QCOMPARE(readableKeys(keyEventFromX(std::uint8_t(xKeyCode), XCB_MOD_MASK_CONTROL, *probe)), readable);
}

// Every key of a German keyboard that has a virtual key code and a symbol in the layout, but
// the modifiers, pressed with Control, reads differently; only keypad Enter reads as Return,
// on purpose.
void ReadableKeysTest::noTwoKeysReadAlike()
{
    const auto probe = XkbLayoutProbe::fromNames("de");
    QHash<QString, int> keyOf;
    constexpr int keypadEnter = 104;
    for (int key = 9; key <= 255; ++key) {
        if (key == keypadEnter)
            continue;
        const KeyEvent event = keyEventFromX(std::uint8_t(key), XCB_MOD_MASK_CONTROL, *probe);
        if (VirtualKeyTable::isModifierKey(event.stroke.keyCode) || event.stroke.keyCode >= VirtualKey::xKeyCodeBase
            || readableKeys(event) == u"⌃ + "_qs)
            continue;
        const QString readable = readableKeys(event);
        QVERIFY2(!keyOf.contains(readable),
                 qPrintable(QStringLiteral("%1 and %2 both read %3").arg(keyOf.value(readable)).arg(key).arg(readable)));
        keyOf.insert(readable, key);
    }
    QVERIFY(keyOf.size() > 90);
}

QTEST_GUILESS_MAIN(ReadableKeysTest)
#include "tst_readable_keys.moc"
