#include "timers/watch_urgency.h"

#include "timers/occurrence_minutes.h"

WatchUrgency watchUrgency(const TimelineEvent &occurrence, int minutes)
{
    if (gatheringMinute(occurrence) > minutes)
        return WatchUrgency::startingNext;
    const double start = occurrence.id + double(occurrence.event.lfg.value_or(0));
    return start > minutes + 1 ? WatchUrgency::timeToLfg : WatchUrgency::startingNow;
}

QString urgencyTooltip(WatchUrgency urgency)
{
    switch (urgency) {
    case WatchUrgency::startingNext:
        return QStringLiteral("Starting next");
    case WatchUrgency::timeToLfg:
        return QStringLiteral("Time to LFG");
    case WatchUrgency::startingNow:
        return QStringLiteral("Starting NOW");
    }
    return {};
}
