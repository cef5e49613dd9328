#include "input/clipboard_manager.h"
#include "input/keyboard_doubles.h"
#include "platform/xkb_layout_probe.h"

#include <QTest>

#include <memory>

// The events that typing and pressing send, recorded through the injector seam, over the
// key map of a real US layout.
class ClipboardManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void typeTextSendsEachCharactersKeys_data();
    void typeTextSendsEachCharactersKeys();
    void pressKeysPressesTheNamedKeys_data();
    void pressKeysPressesTheNamedKeys();
    void everyEventIsFollowedByEightMilliseconds();
    void nothingIsTypedWithoutAWindowToTypeInto();
    void keyNamesResolveThroughBothMaps();

private:
    std::unique_ptr<XkbLayoutProbe> m_layout = XkbLayoutProbe::fromNames("us");
    RecordingInjector m_injector;
    FocusDouble m_focus;
    std::unique_ptr<ClipboardManager> m_manager;
};

void ClipboardManagerTest::init()
{
    m_injector = {};
    m_focus = {};
    m_manager = std::make_unique<ClipboardManager>(*m_layout, m_injector, m_focus);
}

void ClipboardManagerTest::typeTextSendsEachCharactersKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("upper case: Shift around the key") << "A" << QStringList{"56↓", "0↓", "0↑", "56↑"};
    QTest::newRow("line feeds are keypad Enter") << "\n/dance\n"
        << QStringList{"76↓", "76↑", "44↓", "44↑", "2↓", "2↑", "0↓", "0↑", "45↓", "45↑", "8↓", "8↑",
                       "14↓", "14↑", "76↓", "76↑"};
    QTest::newRow("tab") << "a\tb" << QStringList{"0↓", "0↑", "48↓", "48↑", "11↓", "11↑"};
    QTest::newRow("emoji skipped, neighbours typed") << u"a😀b"_qs
        << QStringList{"0↓", "0↑", "11↓", "11↑"};
    QTest::newRow("combining sequence is one unknown character") << u"e\u0301x"_qs
        << QStringList{"7↓", "7↑"};
    QTest::newRow("digit uses the main row") << "1" << QStringList{"18↓", "18↑"};
}

void ClipboardManagerTest::typeTextSendsEachCharactersKeys()
{
    QFETCH(QString, text);
    QFETCH(QStringList, events);
    QCOMPARE(m_manager->typeText(text), QStringLiteral("typed in app"));
    QCOMPARE(m_injector.events, events);
    QCOMPARE(m_focus.calls, 1);
}

void ClipboardManagerTest::pressKeysPressesTheNamedKeys_data()
{
    QTest::addColumn<QString>("readableKeys");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("modifiers first, released last") << u"⌃ + ⇧ + F5"_qs
        << QStringList{"59↓", "56↓", "96↓", "96↑", "56↑", "59↑"};
    QTest::newRow("command is dropped") << u"⌘ + V"_qs << QStringList{"9↓", "9↑"};
    QTest::newRow("numpad names are dropped") << "numpad 1" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("option is the right Option key") << u"⌥ + ↩︎"_qs << QStringList{"61↓", "76↓", "76↑", "61↑"};
    QTest::newRow("escape") << "ESC" << QStringList{"53↓", "53↑"};
    QTest::newRow("a letter is the key that types it") << "T" << QStringList{"17↓", "17↑"};
}

void ClipboardManagerTest::pressKeysPressesTheNamedKeys()
{
    QFETCH(QString, readableKeys);
    QFETCH(QStringList, events);
    m_manager->pressKeys(readableKeys);
    QCOMPARE(m_injector.events, events);
}

void ClipboardManagerTest::everyEventIsFollowedByEightMilliseconds()
{
    m_manager->typeText(QStringLiteral("A"));
    m_manager->pressKeys(QStringLiteral("F1"));
    QCOMPARE(m_injector.timeline, (QStringList{"56↓", "pause 8000", "0↓", "pause 8000", "0↑", "pause 8000", "56↑",
                                               "pause 8000", "122↓", "pause 8000", "122↑", "pause 8000"}));
    QCOMPARE(m_injector.strokes.at(1), (KeyStroke{0, KeyFlags::nonCoalesced | KeyFlags::shift}));
}

void ClipboardManagerTest::nothingIsTypedWithoutAWindowToTypeInto()
{
    m_focus.available = false;
    QCOMPARE(m_manager->typeText(QStringLiteral("hunter2")), ClipboardManager::notTypedText);
    m_manager->pressKeys(QStringLiteral("F5"));
    QVERIFY(m_injector.timeline.isEmpty());
    QCOMPARE(m_injector.runs, 0);
}

void ClipboardManagerTest::keyNamesResolveThroughBothMaps()
{
    QCOMPARE(m_manager->readableKeysMap().size(), 36);
    QCOMPARE(m_manager->eventForKeyName(u"⇱"_qs), (KeyStroke{115, 0}));
    QCOMPARE(m_manager->eventForKeyName(QStringLiteral("A")), (KeyStroke{0, KeyFlags::nonCoalesced}));
    QCOMPARE(m_manager->eventForKeyName(u"⌘"_qs), std::nullopt);
    QCOMPARE(m_manager->eventForKeyName(QStringLiteral("fn")), std::nullopt);
}

QTEST_GUILESS_MAIN(ClipboardManagerTest)
#include "tst_clipboard_manager.moc"
