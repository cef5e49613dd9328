#include "e2e/end_to_end_scene.h"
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
        m_scene.emplace(); // the last one goes first, even after a failed init
        QVERIFY(m_scene->startGame());
    }

    void cleanup() { m_scene.reset(); }

    void anEmoteFromTheStripArrivesAsEnterCommandEnter()
    {
        m_scene->stage.settings().setBoolean("general.enableEmojiCommands", true);
        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));
        QTRY_COMPARE(strip().width(), stripButtonSide);
        const QRect folded = strip();
        QCOMPARE(folded.bottom(), m_scene->application->display().screenSize().height() - 1);

        // Unfolded, the toggle and the 28 commands stand on the same bottom edge.
        QVERIFY(Xdotool::click(folded.center()));
        QTRY_COMPARE(strip(), QRect(folded.bottomLeft() - QPoint(0, folded.height() - 1),
                                    QSize(29 * stripButtonSide, folded.height())));
        m_scene->stage.saveScreen(QStringLiteral("emote-strip-open"));
        // Nothing used yet, so the commands are in table order: the bow comes first.
        QVERIFY(Xdotool::click(QPoint(strip().x() + stripButtonSide * 3 / 2, strip().center().y())));

        QTRY_COMPARE(m_scene->game.transcript(), u"⏎/bow @⏎"_qs);
        QTRY_COMPARE(strip(), folded);
        QVERIFY(m_scene->stage.settings().number(u"emoji.🙇.time"_qs).value_or(0) > 0);
    }

    void aStoredLoginFromTheMenuArrivesAsUserTabPassword()
    {
        QVERIFY(m_scene->stage.storeLogins({{"alice.1234", "correct horse#7"}}));
        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));
        QTRY_COMPARE(m_scene->application->mapped().first(), true);

        // Without a tray the status menu opens on the corner icon.
        QVERIFY(m_scene->application->openMenu());
        m_scene->stage.saveScreen(QStringLiteral("status-menu-on-the-icon"));
        // Down to "Fill credentials", into its submenu, and the first login.
        QVERIFY(Xdotool::tap({"Down", "Down", "Right", "Return"}));

        QTRY_COMPARE(m_scene->game.transcript(), u"alice.1234⇥correct horse#7"_qs);
    }

private:
    QRect strip() const { return m_scene->application->windows().strip.state.geometry; }

    std::optional<EndToEndScene> m_scene;
};

QTEST_MAIN(TypingFromOutsideTest)
#include "tst_typing_from_outside.moc"
