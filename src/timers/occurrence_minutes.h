#pragma once

#include "data/records.h"

#include <cmath>

// The minute an occurrence's group gathers: the whole part of its id. The fraction only keeps
// ids apart, so "the gathering time has come" from the first second of that minute on.
inline int gatheringMinute(const TimelineEvent &occurrence)
{
    return int(std::floor(occurrence.id));
}
