#include "e2e/accessibility_tree.h"
#include "e2e/end_to_end_scene.h"
#include "e2e/xdotool.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString apiKey = QStringLiteral("0C9F3D2A-7B41-4E8C-9A65-1D2E3F4A5B6C7D8E9F00-1A2B-4C3D-8E9F-0A1B2C3D4E5F");
const QStringList fixtureEvents{"Svanir Shaman Chief", "Fire Elemental", "Great Jungle Wurm", "Shadow Behemoth",
                                "Tequatl the Sunless"};

// The texts of the elements that `keep` accepts, from the top of the screen down.
QStringList textsDownTheScreen(QList<AccessibleElement> elements, const std::function<bool(const QString &)> &keep)
{
    std::stable_sort(elements.begin(), elements.end(),
                     [](const AccessibleElement &one, const AccessibleElement &other) {
                         return one.extents.y() < other.extents.y();
                     });
    QStringList texts;
    for (const AccessibleElement &element : elements) {
        if (element.role == QLatin1String("label") && keep(element.name))
            texts.append(element.name);
    }
    return texts;
}

} // namespace

// The timers tab of the built application on a fixed morning: the fixture schedule's upcoming
// events as a screen reader reads them, and a waypoint typed into the stand-in game.
class TimersFromOutsideTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_scene.emplace(); // the last one goes first, even after a failed init
        QVERIFY(m_scene->stage.storeApiKey(apiKey));
        m_scene->stage.settings().setString("general.windowToggleEvent", u"⌃ + ⇧ + F5"_qs);
        m_scene->stage.settings().setBoolean("general.enableChatLinkReturnKey", true);
        QVERIFY(m_scene->startGame());

        // Berlin is an hour ahead of UTC in December, so the day's rotation starts at 01:00.
        const auto tenInTheMorningInBerlin = [](KettlewickProcess &application) {
            application.setClock(QStringLiteral("2026-12-21 10:00:00"), QStringLiteral("Europe/Berlin"));
            application.exposeToScreenReaders();
        };
        QVERIFY2(m_scene->launch(tenInTheMorningInBerlin), qPrintable(m_scene->application->output()));
    }

    void cleanup() { m_scene.reset(); }

    void theTimersTabListsTheUpcomingEventsAndTypesAWaypointIntoTheGame()
    {
        // The account's progress is asked for with the stored key, then the schedule loads.
        QTRY_VERIFY(m_scene->stage.server().targets().contains("/events.json"));
        QCOMPARE(m_scene->stage.server().requests().first().header("Authorization"), "Bearer " + apiKey.toUtf8());

        QVERIFY(Xdotool::pressCombination({"ctrl", "shift", "F5"}));
        QTRY_VERIFY(m_scene->application->windows().main.state.viewable);
        QTRY_VERIFY(m_scene->game.keysReleased());
        const auto timersTab = waitForShown(m_scene->application->processId(), [](const AccessibleElement &element) {
            return element.name == QLatin1String("Timers") && element.role == QLatin1String("push button");
        });
        QVERIFY(timersTab);
        QVERIFY(Xdotool::click(timersTab->extents.center()));

        // At 10:00 the three-hour window holds these, earliest gathering first.
        const QStringList upcoming{"Great Jungle Wurm",   "Shadow Behemoth",     "Svanir Shaman Chief", "Fire Elemental",
                                   "Great Jungle Wurm",   "Tequatl the Sunless", "Shadow Behemoth"};
        QStringList listed;
        QTest::qWaitFor(
            [&] {
                listed = textsDownTheScreen(elements(), [](const QString &text) { return fixtureEvents.contains(text); });
                return listed == upcoming;
            },
            accessibilityTreePatienceMs);
        QCOMPARE(listed, upcoming);
        const QRegularExpression clockTime(QStringLiteral("^\\d\\d:\\d\\d$"));
        QCOMPARE(textsDownTheScreen(elements(), [&](const QString &text) { return clockTime.match(text).hasMatch(); }),
                 QStringList({"10:15", "10:45", "11:15", "11:45", "12:15", "12:30", "12:45"}));
        QCOMPARE(textsDownTheScreen(elements(), [](const QString &text) { return text.startsWith("get there by"); })
                     .value(0),
                 QStringLiteral("get there by 10:05 to LFG"));
        m_scene->stage.saveScreen(QStringLiteral("timers-at-ten-in-berlin"));

        const auto waypoint = topmost(elements(), [](const AccessibleElement &element) {
            return element.description == QLatin1String("Copy to clipboard");
        });
        QVERIFY(waypoint);
        // The player is back in the game and Shift-clicks over it.
        QVERIFY(m_scene->game.activate());
        QVERIFY(!m_scene->application->mainWindowIsActive());
        m_scene->game.clearTranscript();
        // xdotool lets go a millisecond after the press, before openbox activates the window.
        QVERIFY(Xdotool::click(waypoint->extents.center(), 1, QStringLiteral("shift")));
        QTRY_COMPARE(m_scene->game.transcript(), u"⏎[&BEEFAAA=]⏎"_qs);
    }

private:
    QList<AccessibleElement> elements() const { return AccessibilityTree::of(m_scene->application->processId()); }

    std::optional<EndToEndScene> m_scene;
};

QTEST_MAIN(TimersFromOutsideTest)
#include "tst_timers_from_outside.moc"
