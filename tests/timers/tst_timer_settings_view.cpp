#include "timers/timer_fixtures.h"

#include "data/timeline.h"
#include "input/msg_button.h"
#include "support/temporary_settings.h"
#include "timers/duration_slider.h"
#include "timers/timer_settings_view.h"
#include "timers/timers.h"
#include "ui/gw2_button.h"
#include "ui/gw2_picker.h"
#include "ui/gw2_picker_option.h"
#include "ui/gw2_toggle.h"
#include "ui/title_bar.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QTest>

namespace {

// Each name once: the timeline holds the next UTC day as well.
QStringList namesOf(const QList<TimelineEvent> &occurrences)
{
    QStringList names;
    for (const TimelineEvent &occurrence : occurrences)
        names << occurrence.event.name;
    names.removeDuplicates();
    return names;
}

QStringList textsOf(const QList<QLabel *> &labels)
{
    QStringList texts;
    for (const QLabel *label : labels)
        texts << label->text();
    return texts;
}

// One event for each switch, and one for none, between minutes 610 and 700.
QList<EventsSection> everyKindOfEvent()
{
    const auto rewarded = [](qint64 id, const QString &name, auto fill) {
        Event event = scheduledEvent(id, name, 5, {});
        EventRewards rewards;
        fill(rewards);
        event.rewards = rewards;
        return event;
    };
    QList<EventsSection> sections = scheduleOf({
        {0, QStringLiteral("Day and Night"), scheduledEvent(1, QStringLiteral("Dusk"), {}, {}), 610},
        {1, QStringLiteral("World Bosses"), scheduledEvent(2, QStringLiteral("The Shatterer"), 10), 620},
        {2, QStringLiteral("Chests"), rewarded(3, QStringLiteral("Guaranteed chest"),
                                                [](EventRewards &r) { r.items = IdList{19721}; }), 630},
        {3, QStringLiteral("Drops"), rewarded(4, QStringLiteral("Lucky drop"),
                                               [](EventRewards &r) { r.random_items = IdList{68063}; }), 640},
        {4, QStringLiteral("Achievements"), rewarded(5, QStringLiteral("Achievement hunt"),
                                                      [](EventRewards &r) { r.achievements = IdList{1392}; }), 650},
        {5, QStringLiteral("Collections"), rewarded(6, QStringLiteral("Collection drop"), [](EventRewards &r) {
             r.items_for_achievements = QList<ItemForAchievement>{{86183, 4201}};
         }), 660},
        {6, QStringLiteral("Halloween"), rewarded(7, QStringLiteral("Mad King Thorn"), [](EventRewards &) {}), 670},
    });
    sections.last().category = QStringLiteral("Special Events");
    return sections;
}

} // namespace

class TimerSettingsViewTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_timeline = Timeline();
        m_view = std::make_unique<TimerSettingsView>(m_settings->preferences(), [this] { reload(); });
    }

    void thePageHasItsHeadings()
    {
        QStringList headings;
        for (const TitleBar *bar : m_view->findChildren<TitleBar *>())
            headings << static_cast<QLabel *>(bar->content())->text();
        QCOMPARE(headings, (QStringList{"Show always if", "Shown events - time window", "Next watched event - time window"}));
        QCOMPARE(m_view->reloadButton()->button()->text(), QStringLiteral("Reload events"));
    }

    void switchesAreBoundToTheirKeys_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("defaultValue");

        QTest::newRow("is timer") << 0 << "is timer (Day/Night cycle, etc)" << "timer.isTimer" << false;
        QTest::newRow("is event") << 1 << "is event" << "timer.isEvent" << true;
        QTest::newRow("guaranteed") << 2 << "has guaranteed rewards" << "timer.hasGuaranteedItems" << false;
        QTest::newRow("drops") << 3 << "can drop valuable items" << "timer.dropsItems" << false;
        QTest::newRow("achievements") << 4 << "has associated achievements" << "timer.hasAchievements" << false;
        QTest::newRow("collections") << 5 << "drops collections items" << "timer.dropsCollectionsItems" << false;
        QTest::newRow("special") << 6 << "is temporary special event" << "timer.isSpecialEvent" << false;
    }

    void switchesAreBoundToTheirKeys()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(QString, key);
        QFETCH(bool, defaultValue);
        QCOMPARE(m_view->switches().size(), 7);
        GW2Toggle *toggle = m_view->switches()[index];
        QCOMPARE(toggle->text(), label);
        QCOMPARE(toggle->isChecked(), defaultValue);
        QVERIFY(!m_settings->store().contains(key)); // showing the default stores nothing

        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(m_settings->preferences().boolean(key, defaultValue), !defaultValue);
        m_settings->preferences().setBoolean(key, defaultValue);
        QCOMPARE(toggle->isChecked(), defaultValue);
    }

    void slidersAreBoundToTheirKeys_data()
    {
        QTest::addColumn<bool>("watched");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("shown window, hours") << false << "timer.windowDuration" << 6 << QStringList{"1h", "6h", "3h"};
        QTest::newRow("watched window, minutes") << true << "timer.watchedWindowDuration" << 10
                                                 << QStringList{"1m", "10m", "3m"};
    }

    void slidersAreBoundToTheirKeys()
    {
        QFETCH(bool, watched);
        QFETCH(QString, key);
        QFETCH(int, maximum);
        QFETCH(QStringList, labels);
        DurationSlider *slider = watched ? m_view->watchedWindowDurationSlider() : m_view->windowDurationSlider();
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->value(), 3);
        QCOMPARE(textsOf(slider->parentWidget()->findChildren<QLabel *>()), labels);

        m_view->show();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(m_settings->preferences().number(key, 0), 4.0);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, slider->height() / 2));
        QCOMPARE(m_settings->preferences().number(key, 0), double(maximum));
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(0, slider->height() / 2));
        QCOMPARE(m_settings->preferences().number(key, 0), 1.0);

        m_settings->preferences().setNumber(key, 5);
        QCOMPARE(slider->value(), 5);
        // A value off the steps is shown at the nearest one and kept as stored.
        m_settings->preferences().setNumber(key, 2.4);
        QCOMPARE(slider->value(), 2);
        QCOMPARE(m_settings->preferences().number(key, 0), 2.4);
    }

    void remindMeShowsAndStoresTheChoice()
    {
        GW2Picker *picker = m_view->remindMePicker();
        QCOMPARE(picker->options(), (QStringList{"off", "at gathering time", "at start", "both"}));
        QCOMPARE(picker->shownText(), QStringLiteral("at gathering time"));
        QVERIFY(!m_settings->store().contains("timer.remindMe"));

        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QTest::mouseClick(picker, Qt::LeftButton);
        QTest::mouseClick(picker->list()->findChildren<GW2PickerOption *>().at(3), Qt::LeftButton);
        QCOMPARE(m_settings->preferences().string("timer.remindMe"), QStringLiteral("both"));
        m_settings->preferences().setString("timer.remindMe", "off");
        QCOMPARE(picker->shownText(), QStringLiteral("off"));
        // A value of no known choice shows, and acts, as the default.
        m_settings->preferences().setString("timer.remindMe", "hourly");
        QCOMPARE(picker->shownText(), QStringLiteral("at gathering time"));
    }

    void togglesBesideTheSwitchesAreBoundToTheirKeys_data()
    {
        QTest::addColumn<bool>("playSound");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("defaultValue");
        QTest::newRow("hide done") << false << "Hide events done today" << "timer.hideDoneToday" << false;
        QTest::newRow("sound") << true << "Play a sound" << "timer.playSound" << true;
    }

    void togglesBesideTheSwitchesAreBoundToTheirKeys()
    {
        QFETCH(bool, playSound);
        QFETCH(QString, label);
        QFETCH(QString, key);
        QFETCH(bool, defaultValue);
        GW2Toggle *toggle = playSound ? m_view->playSoundToggle() : m_view->hideDoneTodayToggle();
        QCOMPARE(toggle->text(), label);
        QCOMPARE(toggle->isChecked(), defaultValue);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(m_settings->preferences().boolean(key, defaultValue), !defaultValue);
    }

    void allSwitchesOffGiveAnEmptyTimelineAtTheReload()
    {
        reload();
        KeyboardFixture keyboard;
        QNetworkAccessManager network;
        Timers page(m_timeline, {}, {m_settings->preferences(), keyboard.clipboardManager(), network}, m_clock);
        QCOMPARE(page.cards().size(), 1); // The Shatterer, by its chat link

        for (GW2Toggle *toggle : m_view->switches()) {
            if (toggle->isChecked())
                QTest::mouseClick(toggle, Qt::LeftButton);
        }
        QCOMPARE(page.cards().size(), 1); // nothing changes before the reload
        QTest::mouseClick(m_view->reloadButton()->button(), Qt::LeftButton);
        QVERIFY(m_timeline.events().isEmpty());
        page.refresh();
        QVERIFY(page.cards().isEmpty());
        QVERIFY(m_timeline.upcomingEvents(600, true, m_settings->preferences()).isEmpty());
    }

    void eachSwitchAddsItsKindAtTheReload_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("names");

        // "is event" is on throughout, so The Shatterer is always there.
        QTest::newRow("is timer") << 0 << QStringList{"Dusk", "The Shatterer", "Guaranteed chest", "Lucky drop",
                                                      "Achievement hunt", "Collection drop", "Mad King Thorn"};
        QTest::newRow("guaranteed") << 2 << QStringList{"The Shatterer", "Guaranteed chest"};
        QTest::newRow("drops") << 3 << QStringList{"The Shatterer", "Lucky drop"};
        QTest::newRow("achievements") << 4 << QStringList{"The Shatterer", "Achievement hunt"};
        QTest::newRow("collections") << 5 << QStringList{"The Shatterer", "Collection drop"};
        QTest::newRow("special") << 6 << QStringList{"The Shatterer", "Mad King Thorn"};
    }

    void eachSwitchAddsItsKindAtTheReload()
    {
        QFETCH(int, index);
        QFETCH(QStringList, names);
        reload();
        QCOMPARE(namesOf(m_timeline.events()), QStringList{"The Shatterer"});

        QTest::mouseClick(m_view->switches()[index], Qt::LeftButton);
        QCOMPARE(namesOf(m_timeline.events()), QStringList{"The Shatterer"});
        QTest::mouseClick(m_view->reloadButton()->button(), Qt::LeftButton);
        QCOMPARE(namesOf(m_timeline.events()), names);
        QTRY_VERIFY(!m_view->reloadButton()->feedback().text().isEmpty()); // "Timers updated!" is being written

        // Turning it off again changes nothing until the next reload.
        QTest::mouseClick(m_view->switches()[index], Qt::LeftButton);
        QCOMPARE(namesOf(m_timeline.events()), names);
    }

private:
    void reload()
    {
        m_timeline.rebuild(everyKindOfEvent(), {}, m_settings->preferences(), m_clock);
    }

    std::unique_ptr<TemporarySettings> m_settings;
    TimelineClock m_clock = clockAtMinute(600);
    Timeline m_timeline;
    std::unique_ptr<TimerSettingsView> m_view;
};

QTEST_MAIN(TimerSettingsViewTest)
#include "tst_timer_settings_view.moc"
