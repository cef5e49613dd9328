#include "e2e/end_to_end_stage.h"
#include "e2e/fake_game_process.h"
#include "e2e/kettlewick_process.h"
#include "e2e/xdotool.h"

#include <QTest>

namespace {
constexpr int stripButtonSide = 30;
} // namespace

// What the built application types into the stand-in game when the player clicks it: an
// emote from the strip and a stored login from the menu, driven only through the
// display's mouse and keyboard.
class TypingFromOutsideTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_stage = std::make_unique<EndToEndStage>();
        m_game = std::make_unique<FakeGameProcess>();
        QVERIFY(m_game->start());
        QVERIFY(m_game->activate());
    }

    void cleanup()
    {
        m_application.reset();
        m_game.reset();
        m_stage.reset();
    }

    void anEmoteFromTheStripArrivesAsEnterCommandEnter()
    {
        m_stage->settings().setBoolean("general.enableEmojiCommands", true);
        QVERIFY2(launch(), qPrintable(m_application->output()));
        QTRY_COMPARE(strip().width(), stripButtonSide);
        const QRect folded = strip();
        QCOMPARE(folded.bottom(), m_application->display().screenSize().height() - 1);

        // Unfolded, the toggle and the 28 commands stand on the same bottom edge.
        QVERIFY(Xdotool::click(folded.center()));
        QTRY_COMPARE(strip(), QRect(folded.bottomLeft() - QPoint(0, folded.height() - 1),
                                    QSize(29 * stripButtonSide, folded.height())));
        m_stage->saveScreen(QStringLiteral("emote-strip-open"));
        // Nothing used yet, so the commands are in table order: the bow comes first.
        QVERIFY(Xdotool::click(QPoint(strip().x() + stripButtonSide * 3 / 2, strip().center().y())));

        QTRY_COMPARE(m_game->transcript(), u"⏎/bow @⏎"_qs);
        QTRY_COMPARE(strip(), folded);
        QVERIFY(m_stage->settings().number(u"emoji.🙇.time"_qs).value_or(0) > 0);
    }

    void aStoredLoginFromTheMenuArrivesAsUserTabPassword()
    {
        QVERIFY(m_stage->storeLogins({{"alice.1234", "correct horse#7"}}));
        QVERIFY2(launch(), qPrintable(m_application->output()));
        QTRY_COMPARE(m_application->mapped().first(), true);

        // Without a tray the status menu opens on the corner icon.
        const int shownBefore = mappedWindowCount();
        QVERIFY(Xdotool::click(m_application->windows().icon.state.geometry.center(), 3));
        QTRY_VERIFY(mappedWindowCount() > shownBefore);
        m_stage->saveScreen(QStringLiteral("status-menu-on-the-icon"));
        // Down to "Fill credentials", into its submenu, and the first login.
        QVERIFY(Xdotool::tap({"Down", "Down", "Right", "Return"}));

        QTRY_COMPARE(m_game->transcript(), u"alice.1234⇥correct horse#7"_qs);
    }

private:
    bool launch()
    {
        m_application = std::make_unique<KettlewickProcess>(m_stage->configHome());
        return m_application->start();
    }

    QRect strip() const { return m_application->windows().strip.state.geometry; }

    int mappedWindowCount() const
    {
        const XWindows &display = m_application->display();
        const QList<quint32> windows = display.ofProcess(m_application->processId());
        return std::count_if(windows.cbegin(), windows.cend(),
                             [&display](quint32 window) { return display.state(window).viewable; });
    }

    std::unique_ptr<EndToEndStage> m_stage;
    std::unique_ptr<FakeGameProcess> m_game;
    std::unique_ptr<KettlewickProcess> m_application;
};

QTEST_MAIN(TypingFromOutsideTest)
#include "tst_typing_from_outside.moc"
