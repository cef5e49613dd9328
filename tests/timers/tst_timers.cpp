#include "timers/timer_fixtures.h"

#include "data/timeline.h"
#include "input/waypoint_button.h"
#include "support/temporary_settings.h"
#include "timers/timers.h"
#include "timers/watch_achievement_button.h"
#include "ui/gw2_text_field.h"
#include "ui/theme.h"
#include "ui/vertical_scroller.h"

#include <QLabel>
#include <QLayout>
#include <QNetworkAccessManager>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

QStringList namesOf(const Timers &page)
{
    QStringList names;
    for (const TimerCard *card : page.cards())
        names << card->occurrence().event.name;
    return names;
}

QColor textColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

EventRewards rewardsOf(std::optional<IdList> achievements, bool items, bool randomItems, bool collections)
{
    EventRewards rewards;
    rewards.achievements = achievements;
    if (items)
        rewards.items = IdList{19721};
    if (randomItems)
        rewards.random_items = IdList{68063};
    if (collections)
        rewards.items_for_achievements = QList<ItemForAchievement>{{86183, 4201}};
    return rewards;
}

} // namespace

// The timers list over small schedules on a UTC clock, where the minute of the timeline
// scale is the minute of the day.
class TimersTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_clock = clockAtMinute(600);
    }

    void searchMatchesTheEventNameOnly_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");

        const QString tequatl = QStringLiteral("Tequatl the Sunless");
        const QString shatterer = QStringLiteral("The Shatterer");
        QTest::newRow("empty keeps all") << "" << QStringList{tequatl, shatterer};
        QTest::newRow("upper case finds lower case") << "TEQUATL" << QStringList{tequatl};
        QTest::newRow("inside a word") << "hatter" << QStringList{shatterer};
        QTest::newRow("shared by both") << "the " << QStringList{tequatl, shatterer};
        QTest::newRow("section name only") << "Hardcore" << QStringList{};
        QTest::newRow("nothing matches") << "Karka" << QStringList{};
    }

    void searchMatchesTheEventNameOnly()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        Timers &page = pageOf(scheduleOf({
            {1, QStringLiteral("Hardcore World Bosses"), scheduledEvent(1, QStringLiteral("Tequatl the Sunless"), 15), 630},
            {0, QStringLiteral("World Bosses"), scheduledEvent(2, QStringLiteral("The Shatterer"), 10), 660},
        }));
        page.searchField()->setText(search);
        QCOMPARE(namesOf(page), names);
    }

    // Start 610; with a lead of 10 the group gathers at 600.
    void timesTurnAtTheGatheringMinute_data()
    {
        QTest::addColumn<int>("minute");
        QTest::addColumn<std::optional<qint64>>("lfg");
        QTest::addColumn<QString>("lfgText");
        QTest::addColumn<QColor>("startColor");
        QTest::addColumn<QColor>("lfgColor");

        const QColor white = Theme::text;
        // Named at opacity 0.6; the card makes them readable on its colour.
        const QColor faded = Theme::text;
        const QColor red = Theme::red;
        const std::optional<qint64> lead = 10;
        QTest::newRow("before gathering") << 599 << lead << "get there by 10:00 to LFG" << white << faded;
        QTest::newRow("at the gathering minute") << 600 << lead << "get there by 10:00 to LFG" << Theme::orange << red;
        QTest::newRow("between gathering and start") << 609 << lead << "get there by 10:00 to LFG" << Theme::orange
                                                      << red;
        QTest::newRow("no lfg: no gathering text") << 605 << std::optional<qint64>{} << "" << white << QColor();
        QTest::newRow("no lfg: orange at the start minute") << 610 << std::optional<qint64>{} << "" << Theme::orange
                                                             << QColor();
    }

    void timesTurnAtTheGatheringMinute()
    {
        QFETCH(int, minute);
        QFETCH(std::optional<qint64>, lfg);
        QFETCH(QString, lfgText);
        QFETCH(QColor, startColor);
        QFETCH(QColor, lfgColor);
        m_clock = clockAtMinute(minute);
        Timers &page = pageOf(scheduleOf({{0, QStringLiteral("World Bosses"),
                                           scheduledEvent(1, QStringLiteral("The Shatterer"), lfg), 610}}));
        QCOMPARE(page.cards().size(), 1);
        const TimerCard *card = page.cards().first();
        QCOMPARE(card->startTimeLabel()->text(), QStringLiteral("10:10"));
        QCOMPARE(textColor(card->startTimeLabel()), startColor);
        QCOMPARE(card->lfgLabel() != nullptr, !lfgText.isEmpty());
        if (card->lfgLabel()) {
            QCOMPARE(card->lfgLabel()->text(), lfgText);
            const QColor section = scheduledEvent(1, QStringLiteral("The Shatterer"), lfg).backgroundColor();
            QCOMPARE(textColor(card->lfgLabel()), Theme::TextColors::onCard(lfgColor, 0.6, section));
        }
    }

    void rewardIconsFollowTheRewardsAndTheProgress_data()
    {
        QTest::addColumn<std::optional<EventRewards>>("rewards");
        QTest::addColumn<QList<AchievementCompletition>>("progress");
        QTest::addColumn<QStringList>("tooltips");

        const QList<AchievementCompletition> none;
        const IdList achievements{1392, 1393};
        QTest::newRow("no rewards, no progress") << std::optional<EventRewards>{} << none << QStringList{};
        QTest::newRow("empty rewards") << std::optional<EventRewards>{EventRewards{}} << none << QStringList{};
        QTest::newRow("all four, in order")
            << std::optional(rewardsOf(achievements, true, true, true)) << none
            << QStringList{"Guaranteed rewards", "Lucky drops", "Gain achievements", "Drops active collection items"};
        QTest::newRow("achievements, empty map: all pending")
            << std::optional(rewardsOf(achievements, false, false, false)) << none << QStringList{"Gain achievements"};
        QTest::newRow("achievements all done") << std::optional(rewardsOf(achievements, false, true, false))
                                               << QList{progressRecord(1392, true), progressRecord(1393, true)}
                                               << QStringList{"Lucky drops"};
        QTest::newRow("one left to do") << std::optional(rewardsOf(achievements, false, false, false))
                                        << QList{progressRecord(1392, true), progressRecord(1393, false)}
                                        << QStringList{"Gain achievements"};
        QTest::newRow("one without a record") << std::optional(rewardsOf(achievements, false, false, false))
                                              << QList{progressRecord(1392, true)} << QStringList{"Gain achievements"};
    }

    void rewardIconsFollowTheRewardsAndTheProgress()
    {
        QFETCH(std::optional<EventRewards>, rewards);
        QFETCH(QList<AchievementCompletition>, progress);
        QFETCH(QStringList, tooltips);
        Event event = scheduledEvent(1, QStringLiteral("The Shatterer"), 10);
        event.rewards = rewards;
        Timers &page = pageOf(scheduleOf({{0, QStringLiteral("World Bosses"), event, 620}}), completionsById(progress));
        QStringList shown;
        for (const QLabel *icon : page.cards().first()->rewardLabels())
            shown << icon->toolTip();
        QCOMPARE(shown, tooltips);
    }

    // A key saved while the page is open: the cards take its progress; progress that leaves
    // every card as it was keeps the cards themselves.
    void progressArrivingLaterRedrawsTheIconsOnly()
    {
        Event event = scheduledEvent(1, QStringLiteral("The Shatterer"), 10);
        event.rewards = rewardsOf(IdList{1392}, false, false, false);
        Timers &page = pageOf(scheduleOf({{0, QStringLiteral("World Bosses"), event, 620}}));
        const auto tooltips = [&page] {
            QStringList shown;
            for (const QLabel *icon : page.cards().first()->rewardLabels())
                shown << icon->toolTip();
            return shown;
        };
        QCOMPARE(tooltips(), QStringList{"Gain achievements"});

        page.showProgress(completionsById({progressRecord(1392, true), progressRecord(7, false)}), LoadGap::None);
        QCOMPARE(tooltips(), QStringList{});
        const TimerCard *card = page.cards().first();
        page.showProgress(completionsById({progressRecord(7, false), progressRecord(1392, true)}), LoadGap::None);
        QCOMPARE(page.cards().first(), card);
    }

    void aCardWithoutChatLinkHasNoWaypointButton()
    {
        m_settings->preferences().setBoolean(Settings::timerIsTimer.key, true);
        Timers &page = pageOf(scheduleOf({
            {3, QStringLiteral("Day and Night"), scheduledEvent(1, QStringLiteral("Dusk"), {}, {}), 620},
            {0, QStringLiteral("World Bosses"), scheduledEvent(2, QStringLiteral("The Shatterer"), 10), 640},
        }));
        QCOMPARE(namesOf(page), (QStringList{"Dusk", "The Shatterer"}));
        QVERIFY(!page.cards()[0]->waypointButton());
        QCOMPARE(page.cards()[1]->waypointButton()->chatLink(), QStringLiteral("[&BKgBAAA=]"));
    }

    // The one-second tick itself: at 610 the card is listed, at 611 it is gone.
    void aCardLeavesAtTheTickAfterItsStart()
    {
        m_clock = clockAtMinute(610);
        Timers &page = pageOf(scheduleOf({
            {0, QStringLiteral("World Bosses"), scheduledEvent(1, QStringLiteral("The Shatterer"), 10), 610},
            {0, QStringLiteral("World Bosses"), scheduledEvent(2, QStringLiteral("Claw of Jormag"), 5), 640},
        }));
        page.show();
        QCOMPARE(namesOf(page), (QStringList{"The Shatterer", "Claw of Jormag"}));
        m_clock = clockAtMinute(611);
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(page), QStringList{"Claw of Jormag"}, 2000);
        QCOMPARE(page.minutes(), 611);
    }

    // Minute by minute: cards that stay are the same widgets, the scroll position and the
    // search stay, a departing card goes from the top and a new one joins at the bottom.
    void ticksKeepCardsSearchAndScrollPosition()
    {
        QList<Placement> placements;
        for (int index = 0; index < 16; ++index)
            placements << Placement{0, QStringLiteral("World Bosses"),
                                    scheduledEvent(index + 1, QStringLiteral("Boss %1").arg(index + 1), 5),
                                    610 + 15 * index};
        m_settings->preferences().setNumber(Settings::timerWindowDuration.key, 1.0); // gathering before 661
        Timers &page = pageOf(scheduleOf(placements));
        page.resize(500, 300);
        page.show();
        page.searchField()->setText(QStringLiteral("boss"));
        QCOMPARE(namesOf(page), (QStringList{"Boss 1", "Boss 2", "Boss 3", "Boss 4"}));
        QScrollBar *scroll = page.scroller()->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 40);
        scroll->setValue(40);
        const QList<TimerCard *> before = page.cards();

        m_clock = clockAtMinute(604); // nothing starts; Boss 5 gathers at 665, outside 604 + 61
        page.refresh();
        QCOMPARE(page.cards(), before);
        QCOMPARE(scroll->value(), 40);
        QCOMPARE(page.searchField()->text(), QStringLiteral("boss"));

        m_clock = clockAtMinute(611); // Boss 1 started at 610; Boss 5 is inside 611 + 61
        page.refresh();
        QCOMPARE(namesOf(page), (QStringList{"Boss 2", "Boss 3", "Boss 4", "Boss 5"}));
        QCOMPARE(page.cards().mid(0, 3), before.mid(1, 3));
        QCOMPARE(page.searchField()->text(), QStringLiteral("boss"));
    }

    // A search that hides and shows cards again puts them back in timeline order.
    void cardsStayInTimelineOrderAcrossSearches()
    {
        Timers &page = pageOf(scheduleOf({
            {0, QStringLiteral("World Bosses"), scheduledEvent(1, QStringLiteral("Svanir Shaman Chief"), 5), 615},
            {1, QStringLiteral("Hardcore World Bosses"), scheduledEvent(2, QStringLiteral("Tequatl the Sunless"), 15), 630},
            {0, QStringLiteral("World Bosses"), scheduledEvent(3, QStringLiteral("Shadow Behemoth"), 5), 645},
        }));
        page.searchField()->setText(QStringLiteral("Tequatl"));
        page.searchField()->setText(QString());
        QCOMPARE(namesOf(page), (QStringList{"Svanir Shaman Chief", "Tequatl the Sunless", "Shadow Behemoth"}));
        QList<double> ids;
        for (const TimerCard *card : page.cards())
            ids << card->id();
        QVERIFY(std::is_sorted(ids.cbegin(), ids.cend()));
        const auto *layout = page.cards().first()->parentWidget()->layout();
        for (int index = 0; index < page.cards().size(); ++index)
            QCOMPARE(layout->itemAt(index)->widget(), page.cards()[index]);
    }

    void aTimelineFilledLaterShowsAtTheNextTick()
    {
        Timers &page = pageOf({});
        QVERIFY(page.cards().isEmpty());
        m_timeline.rebuild(scheduleOf({{0, QStringLiteral("World Bosses"),
                                        scheduledEvent(1, QStringLiteral("The Shatterer"), 10), 620}}),
                           {}, m_settings->preferences(), m_clock);
        page.refresh();
        QCOMPARE(namesOf(page), QStringList{"The Shatterer"});
    }

private:
    Timers &pageOf(const QList<EventsSection> &schedule, const CompletionMap &completions = {})
    {
        m_timeline.rebuild(schedule, {}, m_settings->preferences(), m_clock);
        m_page = std::make_unique<Timers>(m_timeline, completions,
                                          TimerCardServices{m_settings->preferences(), m_keyboard.clipboardManager(),
                                                            m_network},
                                          m_clock);
        return *m_page;
    }

    std::unique_ptr<TemporarySettings> m_settings;
    KeyboardFixture m_keyboard;
    QNetworkAccessManager m_network;
    TimelineClock m_clock = clockAtMinute(600);
    Timeline m_timeline;
    std::unique_ptr<Timers> m_page;
};

QTEST_MAIN(TimersTest)
#include "tst_timers.moc"
