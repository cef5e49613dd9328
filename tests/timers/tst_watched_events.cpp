#include "timers/timer_fixtures.h"

#include "data/timeline.h"
#include "support/temporary_settings.h"
#include "timers/watch_achievement_button.h"
#include "timers/watched_events_view.h"
#include "ui/seamless_window.h"
#include "ui/theme.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Row {
    QString name;
    QString tooltip;
    QColor color;
    bool operator==(const Row &) const = default;
};

QList<Row> rowsOf(const WatchedEventsView &view)
{
    QList<Row> rows;
    for (const QLabel *row : view.rows())
        rows << Row{row->text(), row->toolTip(), row->palette().color(QPalette::WindowText)};
    return rows;
}

// The largest alpha of what the widget draws (without a window background): 0 for nothing.
int mostOpaqueAlpha(QWidget &widget)
{
    QImage picture(widget.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    widget.render(&picture, {}, {}, QWidget::DrawChildren);
    int alpha = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            alpha = std::max(alpha, qAlpha(picture.pixel(x, y)));
    return alpha;
}

const QString tequatl = QStringLiteral("Tequatl the Sunless");
const QString shatterer = QStringLiteral("The Shatterer");

} // namespace

Q_DECLARE_METATYPE(Row)

namespace QTest {
template <>
inline char *toString(const Row &row)
{
    return qstrdup(qPrintable(row.name + " / " + row.tooltip + " / " + row.color.name(QColor::HexArgb)));
}
} // namespace QTest

// The watched list and the watched-events panel, at minute 600 of a UTC day with the watched
// window at its default of 3 minutes.
class WatchedEventsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = std::make_unique<TemporarySettings>();
        m_clock = clockAtMinute(600);
    }

    // Section 20's fraction is .2, section 30's .3 (event 0 adds nothing).
    void rowsAreColouredByUrgency_data()
    {
        QTest::addColumn<qint64>("section");
        QTest::addColumn<int>("start");
        QTest::addColumn<std::optional<qint64>>("lfg");
        QTest::addColumn<QString>("tooltip"); // empty: not listed
        QTest::addColumn<QColor>("color");

        const std::optional<qint64> three = 3;
        QTest::newRow("597.2, lfg 3: starts within the minute") << qint64(20) << 600 << three << "Starting NOW"
                                                                << Theme::red;
        QTest::newRow("598.2, lfg 3: the group gathers") << qint64(20) << 601 << three << "Time to LFG" << Theme::orange;
        QTest::newRow("600.2, lfg 3: at the gathering minute") << qint64(20) << 603 << three << "Time to LFG"
                                                               << Theme::orange;
        QTest::newRow("602.3: gathers next") << qint64(30) << 602 << std::optional<qint64>{} << "Starting next"
                                             << Theme::white;
        QTest::newRow("603.3: last minute of the window") << qint64(30) << 603 << std::optional<qint64>{}
                                                          << "Starting next" << Theme::white;
        QTest::newRow("604.2: outside the window") << qint64(20) << 604 << std::optional<qint64>{} << "" << QColor();
        QTest::newRow("599.2: started") << qint64(20) << 599 << std::optional<qint64>{} << "" << QColor();
    }

    void rowsAreColouredByUrgency()
    {
        QFETCH(qint64, section);
        QFETCH(int, start);
        QFETCH(std::optional<qint64>, lfg);
        QFETCH(QString, tooltip);
        QFETCH(QColor, color);
        watch({tequatl});
        WatchedEventsView &view = viewOf(scheduleOf({{section, QStringLiteral("Bosses"),
                                                      scheduledEvent(0, tequatl, lfg), start}}));
        const QList<Row> expected = tooltip.isEmpty() ? QList<Row>{} : QList<Row>{{tequatl, tooltip, color}};
        QCOMPARE(rowsOf(view), expected);
        QCOMPARE(view.panelOpacity(), tooltip.isEmpty() ? 0.0 : 0.5);
    }

    void onlyWatchedNamesAreListedInTimelineOrder()
    {
        watch({shatterer, tequatl});
        WatchedEventsView &view = viewOf(scheduleOf({
            {20, QStringLiteral("Hardcore World Bosses"), scheduledEvent(0, tequatl, 3), 601},
            {30, QStringLiteral("World Bosses"), scheduledEvent(1, shatterer), 602},
            {40, QStringLiteral("World Bosses"), scheduledEvent(2, QStringLiteral("Claw of Jormag")), 602},
        }));
        QCOMPARE(rowsOf(view), (QList<Row>{{tequatl, "Time to LFG", Theme::orange},
                                           {shatterer, "Starting next", Theme::white}}));
    }

    void aNameSharedByTwoSectionsIsWatchedInBoth()
    {
        const Event first = scheduledEvent(0, tequatl);
        const Event second = scheduledEvent(1, tequatl);
        WatchedEventsView &view = viewOf(scheduleOf({
            {20, QStringLiteral("Hardcore World Bosses"), first, 601},
            {30, QStringLiteral("Tequatl Rising"), second, 602},
        }));
        WatchAchievementButton fromFirst(first, m_settings->preferences());
        WatchAchievementButton fromSecond(second, m_settings->preferences());

        fromFirst.click();
        QVERIFY(fromFirst.isWatched());
        QVERIFY(fromSecond.isWatched());
        QCOMPARE(view.rows().size(), 2);

        fromSecond.click();
        QVERIFY(!fromFirst.isWatched());
        QVERIFY(!fromSecond.isWatched());
        QVERIFY(view.rows().isEmpty());
        QCOMPARE(WatchedEvents(m_settings->preferences()).names(), QStringList{});
    }

    void aDuplicatedNameIsRemovedOnePressAtATime()
    {
        watch({tequatl, shatterer, tequatl});
        WatchAchievementButton button(scheduledEvent(0, tequatl), m_settings->preferences());
        QSignalSpy changes(&button, &WatchAchievementButton::watchedChanged);
        const WatchedEvents watched(m_settings->preferences());

        button.click();
        QCOMPARE(watched.names(), (QStringList{shatterer, tequatl}));
        QVERIFY(button.isWatched());
        button.click();
        QCOMPARE(watched.names(), QStringList{shatterer});
        QVERIFY(!button.isWatched());
        QCOMPARE(changes.size(), 1);
        button.click();
        QCOMPARE(watched.names(), (QStringList{shatterer, tequatl}));
    }

    // Nothing at all is drawn while no watched occurrence is in the window; the panel shows at
    // half opacity from the change on, and goes again at the tick after the occurrence starts.
    void thePanelIsTransparentExactlyWhileNothingWatchedIsDue()
    {
        m_clock = clockAtMinute(601);
        WatchedEventsView &view = viewOf(scheduleOf({
            {20, QStringLiteral("Hardcore World Bosses"), scheduledEvent(0, tequatl, 3), 602},
            {30, QStringLiteral("World Bosses"), scheduledEvent(1, shatterer), 602},
        }));
        view.resize(250, 60);
        view.show();
        QCOMPARE(view.panelOpacity(), 0.0);
        QCOMPARE(mostOpaqueAlpha(view), 0);

        watch({tequatl});
        QTRY_COMPARE_WITH_TIMEOUT(view.panelOpacity(), 0.5, 1000);
        QVERIFY(qAbs(mostOpaqueAlpha(view) - 128) <= 1); // the black panel at half opacity

        m_clock = clockAtMinute(603); // Tequatl started at 602
        QTRY_COMPARE_WITH_TIMEOUT(view.panelOpacity(), 0.0, 2000);
        QVERIFY(view.rows().isEmpty());
        QCOMPARE(mostOpaqueAlpha(view), 0);
    }

    void anEmptyListKeepsThePanelTransparent()
    {
        WatchedEventsView &view = viewOf(scheduleOf({
            {20, QStringLiteral("Hardcore World Bosses"), scheduledEvent(0, tequatl, 3), 601},
            {30, QStringLiteral("World Bosses"), scheduledEvent(1, shatterer), 602},
        }));
        view.resize(250, 60);
        view.show();
        QTest::qWait(1100); // one tick
        QVERIFY(view.rows().isEmpty());
        QCOMPARE(mostOpaqueAlpha(view), 0);
    }

    // Without a compositor the window could not be see-through, so while nothing is due it is
    // unmapped instead, and mapped again with the first row; with one it only turns clear.
    // Either way it keeps its 250 x 60.
    void theEmptyWindowIsUnmappedOnlyWithoutACompositor_data()
    {
        QTest::addColumn<bool>("compositing");
        QTest::newRow("no compositor") << false;
        QTest::newRow("compositor") << true;
    }

    void theEmptyWindowIsUnmappedOnlyWithoutACompositor()
    {
        QFETCH(bool, compositing);
        m_clock = clockAtMinute(601);
        m_timeline.rebuild(scheduleOf({{20, QStringLiteral("Hardcore World Bosses"), scheduledEvent(0, tequatl, 3), 602}}),
                           {}, m_settings->preferences(), m_clock);
        auto *view = new WatchedEventsView(m_timeline, m_settings->preferences(), m_clock);
        SeamlessWindow window(view, true, false, QRectF(0, 0, 250, 60), compositing);
        window.setVacant(view->isEmpty());
        connect(view, &WatchedEventsView::emptinessChanged, &window, &SeamlessWindow::setVacant);
        window.show();
        QVERIFY(window.isWanted());
        QCOMPARE(window.isVisible(), compositing);
        QCOMPARE(window.size(), QSize(250, 60));

        watch({tequatl});
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(250, 60));

        m_clock = clockAtMinute(603); // Tequatl started at 602
        QTRY_COMPARE(window.isVisible(), compositing);
        window.hide();
        watch({}); // a list change while the overlay does not want the window keeps it hidden
        watch({tequatl});
        QVERIFY(!window.isVisible());
    }

    void theStoredTextDecodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("absent") << "" << QStringList{};
        QTest::newRow("empty array") << "[]" << QStringList{};
        QTest::newRow("names in order, duplicates kept") << "[\"B\",\"A\",\"B\"]" << QStringList{"B", "A", "B"};
        QTest::newRow("escapes and accents") << "[\"Mad King \\\"Thorn\\\"\",\"Dragonfall ✓\"]"
                                             << QStringList{u"Mad King \"Thorn\""_qs, u"Dragonfall ✓"_qs};
        QTest::newRow("not JSON") << "Tequatl" << QStringList{};
        QTest::newRow("an object") << "{\"names\":[\"A\"]}" << QStringList{};
        QTest::newRow("a number among the names") << "[\"A\",1]" << QStringList{};
        QTest::newRow("a single string") << "\"A\"" << QStringList{};
    }

    void theStoredTextDecodes()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QCOMPARE(WatchedEvents::decode(text), names);
        QCOMPARE(WatchedEvents::decode(WatchedEvents::encode(names)), names);
    }

    void aPressReplacesAnUndecodableList()
    {
        m_settings->preferences().setString(Settings::watchedEvents.key, QStringLiteral("[\"Tequatl"));
        WatchAchievementButton button(scheduledEvent(0, tequatl), m_settings->preferences());
        QVERIFY(!button.isWatched());
        button.click();
        QCOMPARE(m_settings->preferences().string(Settings::watchedEvents.key), QStringLiteral("[\"Tequatl the Sunless\"]"));
        QVERIFY(button.isWatched());
    }

private:
    void watch(const QStringList &names)
    {
        m_settings->preferences().setString(Settings::watchedEvents.key, WatchedEvents::encode(names));
    }

    WatchedEventsView &viewOf(const QList<EventsSection> &schedule)
    {
        m_timeline.rebuild(schedule, {}, m_settings->preferences(), m_clock);
        m_view = std::make_unique<WatchedEventsView>(m_timeline, m_settings->preferences(), m_clock);
        return *m_view;
    }

    std::unique_ptr<TemporarySettings> m_settings;
    TimelineClock m_clock = clockAtMinute(600);
    Timeline m_timeline;
    std::unique_ptr<WatchedEventsView> m_view;
};

QTEST_MAIN(WatchedEventsTest)
#include "tst_watched_events.moc"
