#include "timers/reward_icons.h"

QList<RewardIcon> rewardIcons(const Event &event, const CompletionMap &completions)
{
    QList<RewardIcon> icons;
    if (!event.rewards)
        return icons;
    const EventRewards &rewards = *event.rewards;
    if (rewards.items)
        icons << RewardIcon{QStringLiteral("reward"), QStringLiteral("Guaranteed rewards")};
    if (rewards.random_items)
        icons << RewardIcon{QStringLiteral("luck.blue"), QStringLiteral("Lucky drops")};
    if (!event.pendingAchievements(completions).isEmpty())
        icons << RewardIcon{QStringLiteral("achievement"), QStringLiteral("Gain achievements")};
    if (rewards.items_for_achievements)
        icons << RewardIcon{QStringLiteral("collection"), QStringLiteral("Drops active collection items")};
    return icons;
}
