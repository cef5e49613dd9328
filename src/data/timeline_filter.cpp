#include "data/timeline_filter.h"

#include "app/preferences.h"

#include <algorithm>

TimelineFilter::TimelineFilter(const Preferences &preferences, const QList<AchievementCompletition> &completions)
    : m_isTimer(preferences.value(Settings::timerIsTimer)),
      m_isEvent(preferences.value(Settings::timerIsEvent)),
      m_hasGuaranteedItems(preferences.value(Settings::timerHasGuaranteedItems)),
      m_dropsItems(preferences.value(Settings::timerDropsItems)),
      m_hasAchievements(preferences.value(Settings::timerHasAchievements)),
      m_dropsCollectionsItems(preferences.value(Settings::timerDropsCollectionsItems)),
      m_isSpecialEvent(preferences.value(Settings::timerIsSpecialEvent))
{
    for (const AchievementCompletition &completion : completions) {
        if (completion.done)
            m_doneIds.insert(completion.id);
    }
}

bool TimelineFilter::shows(const Event &event, const EventsSection &section) const
{
    if (m_isTimer && !event.name.isEmpty())
        return true;
    if (m_isEvent && event.chatlink)
        return true;
    return event.rewards && showsByRewards(*event.rewards, section);
}

bool TimelineFilter::showsByRewards(const EventRewards &rewards, const EventsSection &section) const
{
    return (m_hasGuaranteedItems && rewards.items)
        || (m_dropsItems && rewards.random_items)
        || (m_hasAchievements && rewards.achievements && hasPendingAchievement(*rewards.achievements))
        || (m_dropsCollectionsItems && rewards.items_for_achievements)
        || (m_isSpecialEvent && section.category == QLatin1String("Special Events"));
}

bool TimelineFilter::hasPendingAchievement(const IdList &achievements) const
{
    return std::any_of(achievements.begin(), achievements.end(),
                       [this](qint64 id) { return !m_doneIds.contains(id); });
}
