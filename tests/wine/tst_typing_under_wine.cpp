#include "e2e/end_to_end_scene.h"
#include "e2e/x_windows.h"
#include "e2e/xdotool.h"
#include "input/display_keyboard.h"
#include "wine/wine_game.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <optional>

namespace {

const QString chatLink = QStringLiteral("[&BDAEAAA=]");

// The layouts, with the one of `activeGroup` in use.
bool setLayout(const QString &layouts, int activeGroup)
{
    return QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts}) == 0
        && DisplayKeyboard::lockGroup(activeGroup);
}

} // namespace

// What the built application types into a real Win32 program under Wine, the way the game
// runs on Linux: the clipboard pasted with Control+V (a chat link, a sentence with level-3
// characters and umlauts) and a stored login from the menu, on several layouts; and a chat
// link into a program that reads its queue only once per 50 ms frame.
class TypingUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void everythingArrivesIntact_data();
    void everythingArrivesIntact();
    void aChatLinkSurvivesABusyGame();

private:
    bool launchWithGame(int frameMilliseconds);
    // Puts `text` on the clipboard and presses Control+V in the game.
    bool paste(const QString &text);
    // The run that typed the text is over: no key is left down, and the keys bound for it
    // are free again. Only then may the application end: one ended in the middle of a run
    // leaves its keys down for the next game (a held AltGr makes the next paste's V a „).
    bool runHasEnded() const;
    int mappedWindowCount() const;

    WineGame m_game;
    QList<quint32> m_mapping; // the layout's, before the application types
    std::optional<EndToEndScene> m_scene;
};

void TypingUnderWineTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "runs in the headless session");
    if (const QString error = m_game.prepare(); !error.isEmpty())
        QSKIP(qPrintable(error));
}

void TypingUnderWineTest::cleanup()
{
    if (QTest::currentTestFailed())
        qWarning().noquote() << "The stand-in logged:\n" << m_game.allLogLines().join(u'\n');
    m_scene.reset();
    m_game.stop();
}

void TypingUnderWineTest::cleanupTestCase()
{
    setLayout(QStringLiteral("us"), 0);
}

bool TypingUnderWineTest::launchWithGame(int frameMilliseconds)
{
    if (!m_game.start(frameMilliseconds))
        return false;
    m_mapping = DisplayKeyboard::keyboardMapping();
    m_scene.emplace();
    m_scene->stage.settings().setBoolean("general.pasteClipoard", true);
    return m_scene->stage.storeLogins({{"alice.1234", u"Grüße#7 [€]"_qs}}) && m_scene->launch();
}

bool TypingUnderWineTest::paste(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    m_game.mark();
    return Xdotool::pressCombination({QStringLiteral("ctrl"), QStringLiteral("v")});
}

bool TypingUnderWineTest::runHasEnded() const
{
    return QTest::qWaitFor([this] {
        return DisplayKeyboard::keysDown().isEmpty() && DisplayKeyboard::keyboardMapping() == m_mapping;
    }, 30000);
}

int TypingUnderWineTest::mappedWindowCount() const
{
    const XWindows &display = m_scene->application->display();
    const QList<quint32> windows = display.ofProcess(m_scene->application->processId());
    return std::count_if(windows.cbegin(), windows.cend(),
                         [&display](quint32 window) { return display.state(window).viewable; });
}

void TypingUnderWineTest::everythingArrivesIntact_data()
{
    QTest::addColumn<QString>("layouts");
    QTest::addColumn<int>("activeGroup");
    QTest::newRow("us") << "us" << 0;
    QTest::newRow("de") << "de" << 0;
    QTest::newRow("fr") << "fr" << 0;
    QTest::newRow("us,de with de active") << "us,de" << 1;
}

void TypingUnderWineTest::everythingArrivesIntact()
{
    QFETCH(QString, layouts);
    QFETCH(int, activeGroup);
    QVERIFY(setLayout(layouts, activeGroup));
    QVERIFY2(launchWithGame(0), m_scene ? qPrintable(m_scene->application->output()) : "the game did not start");

    QVERIFY(paste(chatLink));
    QTRY_COMPARE_WITH_TIMEOUT(m_game.text(), chatLink, 30000);
    QVERIFY(runHasEnded());

    const QString sentence = u"Grüße an @alle: {[|]} ~ 5 € & Ärger über Öl."_qs;
    // On us the umlauts and € are composed on a key bound for the run.
    QVERIFY(paste(sentence));
    QTRY_COMPARE_WITH_TIMEOUT(m_game.text(), sentence, 30000);
    QVERIFY(runHasEnded());

    // Without a tray the status menu opens on the corner icon: down to "Fill credentials",
    // into its submenu, and the login.
    m_game.mark();
    const int shownBefore = mappedWindowCount();
    QVERIFY(Xdotool::click(m_scene->application->windows().icon.state.geometry.center(), 3));
    QTRY_VERIFY(mappedWindowCount() > shownBefore);
    QVERIFY(Xdotool::tap({"Down", "Down", "Right", "Return"}));
    QTRY_COMPARE_WITH_TIMEOUT(m_game.text(), u"alice.1234\tGrüße#7 [€]"_qs, 30000);
    QVERIFY(runHasEnded());
}

void TypingUnderWineTest::aChatLinkSurvivesABusyGame()
{
    QVERIFY(setLayout(QStringLiteral("de"), 0));
    QVERIFY2(launchWithGame(50), m_scene ? qPrintable(m_scene->application->output()) : "the game did not start");
    for (int run = 0; run < 3; ++run) {
        QVERIFY(paste(chatLink));
        QTRY_COMPARE_WITH_TIMEOUT(m_game.text(), chatLink, 30000);
        QVERIFY(runHasEnded());
    }
}

QTEST_MAIN(TypingUnderWineTest)
#include "tst_typing_under_wine.moc"
