#include "input/key_map.h"
#include "platform/xkb_layout_probe.h"

#include <QTest>

// The scan on real layouts compiled by xkbcommon.
class KeyMapTest : public QObject {
    Q_OBJECT

private slots:
    void charactersUseTheFewestKeys_data();
    void charactersUseTheFewestKeys();
    void keypadCharactersAreMarked();
    void skippedKeysNeverAppear();
    void lineFeedAndTabArePreset();
    void capsLockIsTypedThrough();
    void deadKeysTypeWhatTheLayoutLacks_data();
    void deadKeysTypeWhatTheLayoutLacks();
    void theComposeKeyTypesWhatNeitherHas_data();
    void theComposeKeyTypesWhatNeitherHas();
    void levelThreeIsTheKeyTheKeymapBindsToIt();

private:
    static KeyMap scan(const char *layout)
    {
        const auto probe = XkbLayoutProbe::fromNames(layout);
        return probe ? scanKeyMap(*probe) : KeyMap{};
    }
};

using Strokes = QList<KeyStroke>;
constexpr std::uint64_t scanned = KeyFlags::nonCoalesced;
const KeyStroke shiftKey{VirtualKey::shift, 0};
// The evdev keymaps bind ISO_Level3_Shift to key code 92 in every layout.
const KeyStroke optionKey{VirtualKey::xKeyCodeBase + 92, 0};

void KeyMapTest::charactersUseTheFewestKeys_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("character");
    QTest::addColumn<Strokes>("strokes");

    QTest::newRow("us a") << QByteArray("us") << "a" << Strokes{{0, scanned}};
    QTest::newRow("us A") << QByteArray("us") << "A" << Strokes{{0, scanned | KeyFlags::shift}, shiftKey};
    QTest::newRow("us 1 main row") << QByteArray("us") << "1" << Strokes{{18, scanned}};
    QTest::newRow("us @") << QByteArray("us") << "@" << Strokes{{19, scanned | KeyFlags::shift}, shiftKey};
    QTest::newRow("us =") << QByteArray("us") << "=" << Strokes{{24, scanned}};
    QTest::newRow("us /") << QByteArray("us") << "/" << Strokes{{44, scanned}};
    QTest::newRow("us [") << QByteArray("us") << "[" << Strokes{{33, scanned}};
    QTest::newRow("us space") << QByteArray("us") << " " << Strokes{{49, scanned}};
    QTest::newRow("de z is where y is on us") << QByteArray("de") << "z" << Strokes{{16, scanned}};
    QTest::newRow("de @ needs AltGr") << QByteArray("de") << "@"
                                      << Strokes{{12, scanned | KeyFlags::option}, optionKey};
    QTest::newRow("de [ needs AltGr") << QByteArray("de") << "["
                                      << Strokes{{28, scanned | KeyFlags::option}, optionKey};
    // Control chords type nothing on X, so "=" keeps Shift+0 and never becomes Control+Shift+0.
    QTest::newRow("de = is Shift+0") << QByteArray("de") << "="
                                     << Strokes{{29, scanned | KeyFlags::shift}, shiftKey};
    QTest::newRow("de /") << QByteArray("de") << "/" << Strokes{{26, scanned | KeyFlags::shift}, shiftKey};
    QTest::newRow("de ß") << QByteArray("de") << u"ß"_qs << Strokes{{27, scanned}};
}

void KeyMapTest::charactersUseTheFewestKeys()
{
    QFETCH(QByteArray, layout);
    QFETCH(QString, character);
    QFETCH(Strokes, strokes);
    QCOMPARE(scan(layout.constData()).value(character), strokes);
}

void KeyMapTest::keypadCharactersAreMarked()
{
    const std::uint16_t mainRow[] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
    const std::uint16_t keypad[] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
    for (const char *layout : {"us", "de"}) {
        const KeyMap keyMap = scan(layout);
        for (int digit = 0; digit <= 9; ++digit) {
            const QString text = QString::number(digit);
            QCOMPARE(keyMap.value(text).first().keyCode, mainRow[digit]);
            QCOMPARE(keyMap.value(text + QStringLiteral(" [NUM]")), (Strokes{{keypad[digit], scanned}}));
        }
        QCOMPARE(keyMap.value(QStringLiteral("+ [NUM]")), (Strokes{{69, scanned}}));
    }
}

void KeyMapTest::skippedKeysNeverAppear()
{
    for (const char *layout : {"us", "de"}) {
        const KeyMap keyMap = scan(layout);
        QVERIFY(keyMap.size() > 90);
        for (const Strokes &strokes : keyMap) {
            for (const std::uint16_t skipped : {72, 73, 74, 114, 115})
                QVERIFY(strokes.first().keyCode != skipped);
        }
    }
}

void KeyMapTest::lineFeedAndTabArePreset()
{
    const KeyMap keyMap = scan("us");
    QCOMPARE(keyMap.value(QStringLiteral("\n")), (Strokes{{VirtualKey::keypadEnter, 0}}));
    QCOMPARE(keyMap.value(QStringLiteral("\t")), (Strokes{{VirtualKey::tab, 0}}));
}

void KeyMapTest::capsLockIsTypedThrough()
{
    const auto probe = XkbLayoutProbe::fromNames("de");
    const KeyMap keyMap = scanKeyMap(*probe, true);
    constexpr std::uint64_t locked = scanned | KeyFlags::capsLock;
    QCOMPARE(keyMap.value(QStringLiteral("a")), (Strokes{{0, locked | KeyFlags::shift}, shiftKey}));
    QCOMPARE(keyMap.value(QStringLiteral("A")), (Strokes{{0, locked}}));
    QCOMPARE(keyMap.value(QStringLiteral("1")), (Strokes{{18, locked}}));
    QCOMPARE(keyMap.value(u"ü"_qs), (Strokes{{33, locked | KeyFlags::shift}, shiftKey}));
}

using Sequence = QList<Strokes>;

void KeyMapTest::deadKeysTypeWhatTheLayoutLacks_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("character");
    QTest::addColumn<Sequence>("sequence");

    const Strokes space{{49, scanned}};
    const Strokes deadCircumflex{{50, scanned}};
    const Strokes deadAcute{{24, scanned}};
    QTest::newRow("de ^ is dead circumflex, space") << QByteArray("de") << "^" << Sequence{deadCircumflex, space};
    QTest::newRow("de ` is dead grave, space")
        << QByteArray("de") << "`" << Sequence{{{24, scanned | KeyFlags::shift}, shiftKey}, space};
    QTest::newRow("de é") << QByteArray("de") << u"é"_qs << Sequence{deadAcute, {{14, scanned}}};
    QTest::newRow("de É keeps its capital")
        << QByteArray("de") << u"É"_qs << Sequence{deadAcute, {{14, scanned | KeyFlags::shift}, shiftKey}};
    QTest::newRow("de ô") << QByteArray("de") << u"ô"_qs << Sequence{deadCircumflex, {{31, scanned}}};
    QTest::newRow("de ñ has no dead tilde") << QByteArray("de") << u"ñ"_qs << Sequence{};
    QTest::newRow("fr ê") << QByteArray("fr") << u"ê"_qs << Sequence{{{33, scanned}}, {{14, scanned}}};
    QTest::newRow("us has no dead keys") << QByteArray("us") << u"é"_qs << Sequence{};
}

void KeyMapTest::deadKeysTypeWhatTheLayoutLacks()
{
    QFETCH(QByteArray, layout);
    QFETCH(QString, character);
    QFETCH(Sequence, sequence);
    const auto probe = XkbLayoutProbe::fromNames(layout.constData());
    const KeyMap keyMap = scanKeyMap(*probe);
    const DeadKeySequences sequences = scanDeadKeySequences(*probe, keyMap, scanDeadKeys(*probe));
    QCOMPARE(sequences.value(character), sequence);
    // Only what the key map lacks.
    QVERIFY(!sequences.contains(QStringLiteral("a")));
    QVERIFY(!sequences.contains(QStringLiteral("'")));
}

// The sequences of the locale's compose rules (en_US.UTF-8/Compose), as the keys after the
// compose key type them on the layout.
void KeyMapTest::theComposeKeyTypesWhatNeitherHas_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QStringList>("typedAfterIt");

    QTest::newRow("us ü") << QByteArray("us") << u"ü"_qs << QStringList{"\"", "u"};
    QTest::newRow("us Ä keeps its capital") << QByteArray("us") << u"Ä"_qs << QStringList{"\"", "A"};
    QTest::newRow("us ß") << QByteArray("us") << u"ß"_qs << QStringList{"s", "s"};
    QTest::newRow("us €") << QByteArray("us") << u"€"_qs << QStringList{"=", "c"};
    QTest::newRow("de ñ, which its dead keys lack") << QByteArray("de") << u"ñ"_qs << QStringList{"n", "~"};
    QTest::newRow("de é is left to its dead acute") << QByteArray("de") << u"é"_qs << QStringList{};
    QTest::newRow("de ö is a key of its own") << QByteArray("de") << u"ö"_qs << QStringList{};
    QTest::newRow("a character with no sequence") << QByteArray("us") << u"😀"_qs << QStringList{};
}

void KeyMapTest::theComposeKeyTypesWhatNeitherHas()
{
    QFETCH(QByteArray, layout);
    QFETCH(QString, character);
    QFETCH(QStringList, typedAfterIt);
    const auto probe = XkbLayoutProbe::fromNames(layout.constData());
    const KeyMap keyMap = scanKeyMap(*probe);
    const ComposeSequences sequences =
        scanComposeSequences(*probe, keyMap, scanDeadKeySequences(*probe, keyMap, scanDeadKeys(*probe)));
    QStringList typed;
    for (const Strokes &chord : sequences.value(character))
        typed.append(probe->characters(chord.first()));
    QCOMPARE(typed, typedAfterIt);
}

// With two layouts, right Alt may be Alt in the first and AltGr only in the second: the
// level-3 key is one that shifts to level 3 in every layout.
void KeyMapTest::levelThreeIsTheKeyTheKeymapBindsToIt()
{
    const auto usDe = XkbLayoutProbe::fromNames("us,de", "", 1);
    QCOMPARE(usDe->levelThreeKey(), std::optional<std::uint16_t>(optionKey.keyCode));
    QCOMPARE(scanKeyMap(*usDe).value(QStringLiteral("[")), (Strokes{{28, scanned | KeyFlags::option}, optionKey}));
    QCOMPARE(usDe->characters({28, KeyFlags::option}), QStringLiteral("["));
}

QTEST_GUILESS_MAIN(KeyMapTest)
#include "tst_key_map.moc"
