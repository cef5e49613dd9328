#pragma once

#include "data/records.h"

#include <QSet>

class Preferences;

// Decides which events enter the timeline, from the seven timer filter settings (read once,
// when the filter is made) and the account's progress. The first rule that holds shows it.
class TimelineFilter {
public:
    TimelineFilter(const Preferences &preferences, const QList<AchievementCompletition> &completions);

    bool shows(const Event &event, const EventsSection &section) const;

private:
    bool showsByRewards(const EventRewards &rewards, const EventsSection &section) const;
    bool hasPendingAchievement(const IdList &achievements) const;

    bool m_isTimer;
    bool m_isEvent;
    bool m_hasGuaranteedItems;
    bool m_dropsItems;
    bool m_hasAchievements;
    bool m_dropsCollectionsItems;
    bool m_isSpecialEvent;
    QSet<qint64> m_doneIds;
};
