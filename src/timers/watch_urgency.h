#pragma once

#include <QString>

struct TimelineEvent;

// How close a watched occurrence is: it gathers later, its group is gathering, or it
// starts within the minute. Ordered: an occurrence only ever moves up.
enum class WatchUrgency { startingNext, timeToLfg, startingNow };

WatchUrgency watchUrgency(const TimelineEvent &occurrence, int minutes);
QString urgencyTooltip(WatchUrgency urgency);
