#include "timers/watched_events_view.h"

#include "data/done_today.h"
#include "data/timeline.h"
#include "data/timeline_clock.h"
#include "ui/themed_label.h"
#include "ui/vertical_scroller.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int rowHorizontalSpace = 7;
constexpr int rowVerticalSpace = 3;

class BlackPanel : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::black);
    }
};

} // namespace

QColor urgencyColor(WatchUrgency urgency)
{
    switch (urgency) {
    case WatchUrgency::startingNext:
        return Theme::white;
    case WatchUrgency::timeToLfg:
        return Theme::orange;
    case WatchUrgency::startingNow:
        return Theme::red;
    }
    return Theme::white;
}

WatchedEventsView::WatchedEventsView(const Timeline &timeline, Preferences &preferences, const TimelineClock &clock,
                                     const DoneToday *doneToday, QWidget *parent)
    : QWidget(parent),
      m_timeline(timeline),
      m_preferences(preferences),
      m_clock(clock),
      m_doneToday(doneToday),
      m_watchedEvents(preferences),
      m_watchedNames(m_watchedEvents.names()),
      m_panel(new BlackPanel),
      m_rowLayout(new QVBoxLayout),
      m_opacity(new QGraphicsOpacityEffect(m_panel))
{
    auto *rows = new QWidget;
    rows->setLayout(m_rowLayout);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(0);
    m_rowLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroller = new VerticalScroller(rows);
    // The window is 250 x 60: the scroller takes what it is given, its rows scroll inside.
    scroller->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    panelLayout->addWidget(scroller);
    m_panel->setGraphicsEffect(m_opacity);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);

    m_watchedEvents.onChange(this, [this] {
        m_watchedNames = m_watchedEvents.names();
        refresh();
    });
    connect(&m_tick, &QTimer::timeout, this, &WatchedEventsView::refresh);
    if (m_doneToday)
        connect(m_doneToday, &DoneToday::changed, this, &WatchedEventsView::refresh);
    // It runs all day, also while its window is hidden, so that it is right the moment it shows.
    m_tick.start(std::chrono::seconds(1));
    refresh();
}

qreal WatchedEventsView::panelOpacity() const
{
    return m_opacity->opacity();
}

void WatchedEventsView::refresh()
{
    m_minutes = timelineNow(m_clock);
    TimelineEventRefs watched;
    if (!m_watchedNames.isEmpty()) {
        watched = m_timeline.upcomingEvents(m_minutes, true, m_preferences);
        watched.removeIf([this](const TimelineEvent *occurrence) {
            return !m_watchedNames.contains(occurrence->event.name)
                   || (m_doneToday && m_doneToday->isHidden(occurrence->event));
        });
    }
    const bool wasEmpty = isEmpty();
    showRows(watched);
    m_opacity->setOpacity(watched.isEmpty() ? 0.0 : shownOpacity);
    if (isEmpty() != wasEmpty)
        emit emptinessChanged(isEmpty());
}

void WatchedEventsView::showRows(const TimelineEventRefs &occurrences)
{
    QList<RowState> states;
    for (const TimelineEvent *occurrence : occurrences)
        states << RowState{occurrence->id, watchUrgency(*occurrence, m_minutes)};
    if (states == m_shown)
        return;
    m_shown = states;
    qDeleteAll(m_rows);
    m_rows.clear();
    for (qsizetype index = 0; index < occurrences.size(); ++index) {
        const WatchUrgency urgency = states[index].urgency;
        QLabel *row = themedLabel(occurrences[index]->event.name, Theme::Fonts::body(), urgencyColor(urgency));
        row->setToolTip(urgencyTooltip(urgency));
        row->setContentsMargins(rowHorizontalSpace, rowVerticalSpace, rowHorizontalSpace, rowVerticalSpace);
        row->setFixedHeight(rowHeight + 2 * rowVerticalSpace);
        m_rowLayout->addWidget(row);
        m_rows << row;
    }
}
