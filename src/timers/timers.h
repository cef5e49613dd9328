#pragma once

#include "data/load_gap.h"
#include "data/timeline.h"
#include "timers/timer_card.h"

#include <QTimer>
#include <QWidget>

class GW2TextField;
class LoadGapLine;
class QVBoxLayout;
class TimelineClock;
class VerticalScroller;

// The "Timers" tab: a search field over the occurrences that gather within the shown window
// ("timer.windowDuration" hours), one card each, earliest first. While shown it follows the
// clock every second; cards that stay are kept as they are (with their scroll position and
// any running feedback), so a tick only adds, removes and recolours. Events the account has
// done today are marked, or left out under "timer.hideDoneToday". Without a schedule it
// says in one line why.
class Timers : public QWidget {
    Q_OBJECT
public:
    Timers(const Timeline &eventsTimeline, const CompletionMap &achievementsCompletition,
           const TimerCardServices &services, const TimelineClock &clock, QWidget *parent = nullptr);

    GW2TextField *searchField() const { return m_search; }
    VerticalScroller *scroller() const { return m_scroller; }
    const QList<TimerCard *> &cards() const { return m_cards; }
    int minutes() const { return m_minutes; }

    // Re-reads the clock and the timeline and brings the cards up to date; the tick calls it.
    void refresh();
    // New progress from the account (a key was saved): every card shows it, and the line
    // above the list tells what is still missing.
    void showProgress(const CompletionMap &achievementsCompletition, LoadGap gap);
    LoadGapLine *gapLine() const { return m_gapLine; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    TimelineEventRefs shownOccurrences() const;
    bool isDoneToday(const TimelineEvent &occurrence) const;
    void showCards(const TimelineEventRefs &occurrences);

    const Timeline &m_timeline;
    CompletionMap m_completions;
    TimerCardServices m_services;
    const TimelineClock &m_clock;
    int m_minutes = 0;
    GW2TextField *m_search;
    LoadGapLine *m_gapLine;
    QVBoxLayout *m_cardLayout;
    VerticalScroller *m_scroller;
    QList<TimerCard *> m_cards; // in the order shown, which is timeline order
    QTimer m_tick;
};
