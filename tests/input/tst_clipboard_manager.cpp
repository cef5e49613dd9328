#include "input/clipboard_manager.h"
#include "input/event_loop_watch.h"
#include "input/keyboard_doubles.h"
#include "platform/xkb_layout_probe.h"

#include <QTest>

#include <memory>
#include <optional>
#include <thread>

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
    void charactersTheKeyMapLacks_data();
    void charactersTheKeyMapLacks();
    void aLoginNeverNamesWhatWasSkipped();
    void levelThreeCharactersWaitOutAGameFrame();
    void aLongRunKeepsTheEventLoopAnswering_data();
    void aLongRunKeepsTheEventLoopAnswering();
    void requestsWaitForTheFocusInTurn();
    void aTextWaitsForTheLoginBeingTyped();

private:
    // What typeText answers, once it has.
    static QString typed(ClipboardManager &manager, const QString &text);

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

QString ClipboardManagerTest::typed(ClipboardManager &manager, const QString &text)
{
    std::optional<QString> result;
    manager.typeText(text, [&result](const QString &answer) { result = answer; });
    return QTest::qWaitFor([&result] { return result.has_value(); }, 10000) ? *result : QStringLiteral("no answer");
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
    QTest::newRow("digit uses the main row") << "1" << QStringList{"18↓", "18↑"};
}

void ClipboardManagerTest::typeTextSendsEachCharactersKeys()
{
    QFETCH(QString, text);
    QFETCH(QStringList, events);
    QCOMPARE(typed(*m_manager, text), QStringLiteral("typed in app"));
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
    QTest::newRow("option is the left Alt key") << u"⌥ + F6"_qs << QStringList{"58↓", "97↓", "97↑", "58↑"};
    QTest::newRow("escape") << "ESC" << QStringList{"53↓", "53↑"};
    QTest::newRow("a letter is the key that types it") << "T" << QStringList{"17↓", "17↑"};
}

void ClipboardManagerTest::pressKeysPressesTheNamedKeys()
{
    QFETCH(QString, readableKeys);
    QFETCH(QStringList, events);
    m_manager->pressKeys(readableKeys);
    QTRY_COMPARE(m_injector.endedRuns, 1);
    QCOMPARE(m_injector.events, events);
}

void ClipboardManagerTest::everyEventIsFollowedByEightMilliseconds()
{
    m_manager->typeText(QStringLiteral("A"));
    m_manager->pressKeys(QStringLiteral("F1"));
    QTRY_COMPARE(m_injector.endedRuns, 2);
    QCOMPARE(m_injector.timeline, (QStringList{"56↓", "pause 8000", "0↓", "pause 8000", "0↑", "pause 8000", "56↑",
                                               "pause 8000", "122↓", "pause 8000", "122↑", "pause 8000"}));
    QCOMPARE(m_injector.strokes.at(1), (KeyStroke{0, KeyFlags::nonCoalesced | KeyFlags::shift}));
}

void ClipboardManagerTest::nothingIsTypedWithoutAWindowToTypeInto()
{
    m_focus.available = false;
    QCOMPARE(typed(*m_manager, QStringLiteral("hunter2")), ClipboardManager::notTypedText);
    m_manager->pressKeys(QStringLiteral("F5"));
    QVERIFY(m_injector.timeline.isEmpty());
    QCOMPARE(m_injector.runs, 0);
}

void ClipboardManagerTest::keyNamesResolveThroughBothMaps()
{
    QCOMPARE(m_manager->readableKeysMap().size(), 41);
    QCOMPARE(m_manager->eventForKeyName(u"⇱"_qs), (KeyStroke{115, 0}));
    QCOMPARE(m_manager->eventForKeyName(QStringLiteral("A")), (KeyStroke{0, KeyFlags::nonCoalesced}));
    QCOMPARE(m_manager->eventForKeyName(u"⌘"_qs), std::nullopt);
    QCOMPARE(m_manager->eventForKeyName(QStringLiteral("fn")), std::nullopt);
}

void ClipboardManagerTest::charactersTheKeyMapLacks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spareKeys");
    QTest::addColumn<bool>("composeKeyFree");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("result");

    const QString typed = ClipboardManager::typedText;
    QTest::newRow("a spare key, bound once per run") << u"äaä"_qs << 1 << false
        << QStringList{"4351↓", "4351↑", "0↓", "0↑", "4351↓", "4351↑"} << typed;
    QTest::newRow("a combining sequence is its composed character") << u"e\u0301x"_qs << 1 << false
        << QStringList{"4351↓", "4351↑", "7↓", "7↑"} << typed;
    QTest::newRow("no spare key left: skipped, said, neighbours typed") << u"a😀b"_qs << 0 << false
        << QStringList{"0↓", "0↑", "11↓", "11↑"} << u"typed in app, but could not type: 😀"_qs;
    // Multi_key, then Shift+' and u.
    QTest::newRow("the compose key before the layout's keys") << u"ü"_qs << 1 << true
        << QStringList{"4296↓", "4296↑", "56↓", "39↓", "39↑", "56↑", "32↓", "32↑"} << typed;
    QTest::newRow("no compose sequence: a spare key") << u"😀"_qs << 1 << true
        << QStringList{"4351↓", "4351↑"} << typed;
}

void ClipboardManagerTest::charactersTheKeyMapLacks()
{
    QFETCH(QString, text);
    QFETCH(int, spareKeys);
    QFETCH(bool, composeKeyFree);
    QFETCH(QStringList, events);
    QFETCH(QString, result);
    m_injector.spareKeys = spareKeys;
    m_injector.composeKeyFree = composeKeyFree;
    QCOMPARE(typed(*m_manager, text), result);
    QCOMPARE(m_injector.events, events);
    QCOMPARE(m_injector.endedRuns, 1);
}

void ClipboardManagerTest::aLoginNeverNamesWhatWasSkipped()
{
    QString result;
    m_manager->typeLogin(u"alice\tpass😀☃"_qs, [&result](const QString &answer) { result = answer; });
    QTRY_COMPARE(result, QStringLiteral("typed in app, but 2 characters could not be typed"));
    QCOMPARE(m_focus.lastTarget, FocusTarget::allowedApplication);
    QCOMPARE(m_injector.events.size(), 2 * 10);
}

// A level-3 main key comes more than a 20 fps frame (50 ms) after the key before it, and the
// next key more than a frame after it; other characters keep the plain pace.
void ClipboardManagerTest::levelThreeCharactersWaitOutAGameFrame()
{
    const auto layout = XkbLayoutProbe::fromNames("de");
    ClipboardManager manager(*layout, m_injector, m_focus);
    QCOMPARE(typed(manager, QStringLiteral("[x")), ClipboardManager::typedText);
    const QStringList &timeline = m_injector.timeline;
    const qsizetype mainKeyDown = timeline.indexOf(QStringLiteral("28↓"));
    const qsizetype nextKeyDown = timeline.indexOf(QStringLiteral("7↓"));
    // Before the level-3 key goes down, a frame in which the game reads the keys before the run.
    const qsizetype levelThreeDown = timeline.indexOf(QStringLiteral("4188↓"));
    QVERIFY(levelThreeDown > 0);
    QCOMPARE(timeline.mid(0, levelThreeDown).count(QStringLiteral("pause 8000")), levelThreeDown);
    QVERIFY2(levelThreeDown * 8 > 40, qPrintable(QString::number(levelThreeDown)));
    QVERIFY(mainKeyDown > 0 && nextKeyDown > mainKeyDown);
    const auto pausesBetween = timeline.mid(mainKeyDown, nextKeyDown - mainKeyDown).count(QStringLiteral("pause 8000"));
    QVERIFY2(pausesBetween * 8 > 60, qPrintable(QString::number(pausesBetween)));
    const auto pausesBefore = timeline.mid(0, mainKeyDown).count(QStringLiteral("pause 8000"));
    QVERIFY2(pausesBefore * 8 > 50, qPrintable(QString::number(pausesBefore)));
    QCOMPARE(timeline.mid(nextKeyDown).count(QStringLiteral("pause 8000")), 2);
}

void ClipboardManagerTest::aLongRunKeepsTheEventLoopAnswering_data()
{
    QTest::addColumn<bool>("login");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("events");

    QTest::newRow("stored login") << true << QString(1000, u'a') + u'\t' + QString(999, u'B') << 2 * 1001 + 4 * 999;
    QTest::newRow("pasted text") << false << QString(1000, u'B') + QString(1000, u'a') << 4 * 1000 + 2 * 1000;
}

// Typing goes out from the event loop: a timer keeps firing while thousands of key events
// go out, each followed by a pause that really waits.
void ClipboardManagerTest::aLongRunKeepsTheEventLoopAnswering()
{
    QFETCH(bool, login);
    QFETCH(QString, text);
    QFETCH(int, events);
    struct WaitingInjector : RecordingInjector {
        void pause(std::chrono::microseconds duration) override
        {
            std::this_thread::sleep_for(duration / 16);
        }
    } injector;
    ClipboardManager manager(*m_layout, injector, m_focus);
    const EventLoopWatch watch;
    QString result;
    const auto answer = [&result](const QString &typed) { result = typed; };
    if (login)
        manager.typeLogin(text, answer);
    else
        manager.typeText(text, answer);
    QTRY_COMPARE_WITH_TIMEOUT(result, ClipboardManager::typedText, 60000);
    QCOMPARE(injector.events.size(), events);
    QVERIFY2(watch.longestWait() <= 50, qPrintable(QStringLiteral("the event loop waited %1 ms").arg(watch.longestWait())));
}

// While the window manager has not yet given the game the focus, nothing is typed and later
// requests wait; each asks for the focus in its turn, once the one before has been typed.
void ClipboardManagerTest::requestsWaitForTheFocusInTurn()
{
    m_focus.slow = true;
    QStringList answers;
    m_manager->typeText(QStringLiteral("a"), [&answers](const QString &answer) { answers.append("a " + answer); });
    m_manager->pressKeys(QStringLiteral("F1"));
    m_manager->typeLogin(QStringLiteral("b"), [&answers](const QString &answer) { answers.append("b " + answer); });
    QCOMPARE(m_focus.calls, 1);
    QVERIFY(m_injector.events.isEmpty());

    m_focus.answerWaiting();
    QTRY_COMPARE(m_focus.calls, 2);
    QCOMPARE(m_injector.events, (QStringList{"0↓", "0↑"}));
    m_focus.answerWaiting();
    QTRY_COMPARE(m_focus.calls, 3);
    QCOMPARE(m_injector.events, (QStringList{"0↓", "0↑", "122↓", "122↑"}));
    QCOMPARE(m_focus.lastTarget, FocusTarget::allowedApplication);
    m_focus.answerWaiting();
    QTRY_COMPARE(answers, (QStringList{"a typed in app", "b typed in app"}));
    QCOMPARE(m_injector.events, (QStringList{"0↓", "0↑", "122↓", "122↑", "11↓", "11↑"}));
    QCOMPARE(m_injector.runs, 3);
    QCOMPARE(m_injector.endedRuns, 3);
}

// A login goes out over many turns of the event loop; a chat link asked for meanwhile
// comes after its last key, not between its keys.
void ClipboardManagerTest::aTextWaitsForTheLoginBeingTyped()
{
    QString loginAnswer;
    m_manager->typeLogin(QStringLiteral("ab"), [&loginAnswer](const QString &answer) { loginAnswer = answer; });
    QVERIFY(m_injector.events.size() < 4);
    QString textAnswer;
    m_manager->typeText(QStringLiteral("c"), [&](const QString &answer) {
        QCOMPARE(loginAnswer, ClipboardManager::typedText);
        textAnswer = answer;
    });
    QTRY_COMPARE(textAnswer, ClipboardManager::typedText);
    QCOMPARE(m_injector.events, (QStringList{"0↓", "0↑", "11↓", "11↑", "8↓", "8↑"}));
    QCOMPARE(m_focus.calls, 2);
}

QTEST_GUILESS_MAIN(ClipboardManagerTest)
#include "tst_clipboard_manager.moc"
