#pragma once

#include "data/timeline.h"
#include "timers/watch_urgency.h"
#include "timers/watched_events.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

class DoneToday;
class QGraphicsOpacityEffect;
class QLabel;
class QVBoxLayout;
class TimelineClock;

QColor urgencyColor(WatchUrgency urgency);

// The content of the small window over the game: the watched events that gather within
// the watched window ("timer.watchedWindowDuration" minutes), one row each, coloured by
// urgency. It follows the clock every second and the watched list at once; while no
// watched occurrence is in the window it is fully transparent.
class WatchedEventsView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal shownOpacity = 0.5;
    static constexpr int rowHeight = 20;

    // Events that `doneToday` hides ("timer.hideDoneToday") are left out.
    WatchedEventsView(const Timeline &timeline, Preferences &preferences, const TimelineClock &clock,
                      const DoneToday *doneToday = nullptr, QWidget *parent = nullptr);

    qreal panelOpacity() const;
    // No watched occurrence is in the window: the panel is fully transparent.
    bool isEmpty() const { return m_shown.isEmpty(); }
    QList<QLabel *> rows() const { return m_rows; }
    int minutes() const { return m_minutes; }

    // Re-reads the clock and the timeline; the one-second tick calls it.
    void refresh();

signals:
    void emptinessChanged(bool empty);

private:
    struct RowState {
        double id;
        WatchUrgency urgency;
        bool operator==(const RowState &) const = default;
    };

    void showRows(const TimelineEventRefs &occurrences);

    const Timeline &m_timeline;
    Preferences &m_preferences;
    const TimelineClock &m_clock;
    const DoneToday *m_doneToday;
    WatchedEvents m_watchedEvents;
    QStringList m_watchedNames;
    int m_minutes = 0;
    QList<RowState> m_shown;
    QList<QLabel *> m_rows;
    QWidget *m_panel;
    QVBoxLayout *m_rowLayout;
    QGraphicsOpacityEffect *m_opacity;
    QTimer m_tick;
};
