#include "e2e/end_to_end_scene.h"
#include "e2e/xdotool.h"
#include "support/foreign_window.h"

#include <QTest>

namespace {
using Mapped = QList<bool>; // icon, strip, main window, watched events
// Nothing is watched, and without a compositor an empty watched window stays unmapped.
const Mapped overlayClosed{true, true, false, false};
const Mapped overlayOpen{true, true, true, false};
const Mapped nothing{false, false, false, false};
const QStringList toggleKeys{"ctrl", "shift", "F5"};
const QString toggleShown = QStringLiteral("<Ctrl+Shift+F5>"); // the player's own press, as the game sees it
const QString actionCamera = QStringLiteral("<Ctrl+Shift+F6>");
} // namespace

// The built application next to the stand-in game: which of its windows are on screen, and
// what its hotkeys do, driven only through the display's keyboard and window manager.
class OverlayFromOutsideTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_scene.emplace(); // the last one goes first, even after a failed init
        m_scene->stage.settings().setString("general.windowToggleEvent", u"⌃ + ⇧ + F5"_qs);
        m_scene->stage.settings().setString("general.actionCamToggleEvent", u"⌃ + ⇧ + F6"_qs);
        QVERIFY(m_scene->startGame());
        QVERIFY2(m_scene->launch(), qPrintable(m_scene->application->output()));
    }

    void cleanup() { m_scene.reset(); }

    void theOverlayIsOnScreenOnlyWhileTheGameIsInFront()
    {
        QTRY_COMPARE(m_scene->application->mapped(), overlayClosed);
        m_scene->stage.saveScreen(QStringLiteral("overlay-over-the-game"));

        ForeignWindow terminal("XTerm");
        QVERIFY(terminal.activate());
        QTRY_COMPARE(m_scene->application->mapped(), nothing);

        QVERIFY(m_scene->game.activate());
        QTRY_COMPARE(m_scene->application->mapped(), overlayClosed);
    }

    void theToggleOpensAndClosesTheMainWindowAndPressesTheActionCamera()
    {
        QTRY_COMPARE(m_scene->application->mapped(), overlayClosed);

        QVERIFY(Xdotool::pressCombination(toggleKeys));
        QTRY_COMPARE(m_scene->application->mapped(), overlayOpen);
        QTRY_COMPARE(m_scene->game.transcript(), toggleShown + actionCamera);
        QTRY_VERIFY(m_scene->game.keysReleased());
        // The camera key went to the game, so the game has the keyboard again.
        QTRY_COMPARE(m_scene->application->display().activeWindow(), m_scene->game.window());
        m_scene->stage.saveScreen(QStringLiteral("main-window-over-the-game"));

        QVERIFY(Xdotool::pressCombination(toggleKeys));
        QTRY_COMPARE(m_scene->application->mapped(), overlayClosed);
        QTRY_COMPARE(m_scene->game.transcript(), (toggleShown + actionCamera).repeated(2));
    }

    void escapeClosesTheMainWindowAndPressesTheActionCameraOnce()
    {
        QVERIFY(Xdotool::pressCombination(toggleKeys));
        QTRY_COMPARE(m_scene->application->mapped(), overlayOpen);
        QTRY_COMPARE(m_scene->game.transcript(), toggleShown + actionCamera);
        // Escape only once the application has let go of the camera's Control and Shift.
        QTRY_VERIFY(m_scene->game.keysReleased());

        QVERIFY(Xdotool::tap({"Escape"}));
        QTRY_COMPARE(m_scene->application->mapped(), overlayClosed);
        QTRY_COMPARE(m_scene->game.transcript(), toggleShown + actionCamera + "<Esc>" + actionCamera);
        QTRY_VERIFY(m_scene->game.keysReleased());

        // Closed already: Escape refreshes the windows and presses nothing.
        QVERIFY(Xdotool::tap({"Escape"}));
        QTest::qWait(500);
        QCOMPARE(m_scene->game.transcript(), toggleShown + actionCamera + "<Esc>" + actionCamera + "<Esc>");
        QCOMPARE(m_scene->application->mapped(), overlayClosed);
    }

private:
    std::optional<EndToEndScene> m_scene;
};

QTEST_MAIN(OverlayFromOutsideTest)
#include "tst_overlay_from_outside.moc"
