#include "timers/timers.h"

#include "data/done_today.h"
#include "data/timeline.h"
#include "data/timeline_clock.h"
#include "timers/load_gap_line.h"
#include "ui/gw2_text_field.h"
#include "ui/theme.h"
#include "ui/vertical_scroller.h"

#include <QVBoxLayout>

#include <algorithm>
#include <utility>

Timers::Timers(const Timeline &eventsTimeline, const CompletionMap &achievementsCompletition,
               const TimerCardServices &services, const TimelineClock &clock, QWidget *parent)
    : QWidget(parent),
      m_timeline(eventsTimeline),
      m_completions(achievementsCompletition),
      m_services(services),
      m_clock(clock),
      m_search(new GW2TextField(QStringLiteral("Search"))),
      m_gapLine(new LoadGapLine({
          .waiting = QStringLiteral("Loading the day's events\u2026"),
          .noApiKey = QStringLiteral("No API key yet. Enter one in Settings \u2192 API Key."),
          .noAnswer = QStringLiteral("The event schedule did not load. It is tried again at the next start."),
      })),
      m_cardLayout(new QVBoxLayout)
{
    auto *cards = new QWidget;
    cards->setLayout(m_cardLayout);
    m_cardLayout->setContentsMargins(0, 0, 0, 0);
    m_cardLayout->setSpacing(Theme::Metrics::spacing);
    m_scroller = new VerticalScroller(cards);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Theme::Metrics::spacing);
    layout->addWidget(m_search);
    layout->addWidget(m_gapLine);
    layout->addWidget(m_scroller, 1);

    // Only a click gives the field the keyboard: opened beside the game, the page takes none,
    // and no cursor blinks (and repaints) all day.
    m_search->setFocusPolicy(Qt::ClickFocus);
    connect(m_search, &QLineEdit::textChanged, this, &Timers::refresh);
    connect(&m_tick, &QTimer::timeout, this, &Timers::refresh);
    if (m_services.doneToday)
        connect(m_services.doneToday, &DoneToday::changed, this, &Timers::refresh);
    refresh();
}

// The tick runs only while the page is on screen; showing it again catches up at once.
void Timers::showEvent(QShowEvent *event)
{
    refresh();
    m_tick.start(std::chrono::seconds(1));
    QWidget::showEvent(event);
}

void Timers::hideEvent(QHideEvent *event)
{
    m_tick.stop();
    QWidget::hideEvent(event);
}

void Timers::refresh()
{
    m_minutes = timelineNow(m_clock);
    showCards(shownOccurrences());
    for (TimerCard *card : std::as_const(m_cards))
        card->showMinute(m_minutes);
}

namespace {

// The cards read only whether each achievement is done.
bool sameProgress(const CompletionMap &left, const CompletionMap &right)
{
    return left.size() == right.size() && std::all_of(left.cbegin(), left.cend(), [&right](const AchievementCompletition &record) {
               const auto other = right.constFind(record.id);
               return other != right.cend() && other->done == record.done;
           });
}

} // namespace

void Timers::showProgress(const CompletionMap &achievementsCompletition, LoadGap gap)
{
    m_gapLine->showGap(gap);
    if (!sameProgress(m_completions, achievementsCompletition)) {
        m_completions = achievementsCompletition;
        // A card's reward icons are drawn from the progress it was made with.
        qDeleteAll(std::exchange(m_cards, {}));
    }
    refresh();
}

// Only the event name is searched, never the section's.
TimelineEventRefs Timers::shownOccurrences() const
{
    TimelineEventRefs upcoming = m_timeline.upcomingEvents(m_minutes, false, m_services.preferences);
    if (const DoneToday *doneToday = m_services.doneToday)
        upcoming.removeIf([doneToday](const TimelineEvent *occurrence) { return doneToday->isHidden(occurrence->event); });
    const QString search = m_search->text();
    if (!search.isEmpty())
        upcoming.removeIf([&search](const TimelineEvent *occurrence) {
            return !occurrence->event.name.contains(search, Qt::CaseInsensitive);
        });
    return upcoming;
}

// Both lists are in timeline order, so one walk keeps the cards that stay, drops the ones
// that left and puts new ones in their places. A card whose event became done today (or no
// longer is, after the reset) is made anew.
bool Timers::isDoneToday(const TimelineEvent &occurrence) const
{
    return m_services.doneToday && m_services.doneToday->isDone(occurrence.event);
}

void Timers::showCards(const TimelineEventRefs &occurrences)
{
    QList<TimerCard *> shown;
    shown.reserve(occurrences.size());
    qsizetype current = 0;
    for (const TimelineEvent *occurrence : occurrences) {
        while (current < m_cards.size() && m_cards[current]->id() < occurrence->id)
            delete m_cards[current++];
        if (current < m_cards.size() && m_cards[current]->id() == occurrence->id) {
            if (m_cards[current]->isDoneToday() == isDoneToday(*occurrence)) {
                shown << m_cards[current++];
                continue;
            }
            delete m_cards[current++];
        }
        auto *card = new TimerCard(*occurrence, m_completions, m_services);
        m_cardLayout->insertWidget(int(shown.size()), card);
        shown << card;
    }
    while (current < m_cards.size())
        delete m_cards[current++];
    m_cards = shown;
}
