#pragma once

#include "data/records.h"

#include <QList>
#include <QString>

// One picture of a card's reward row: an asset of the catalogue and what it means.
struct RewardIcon {
    QString asset;
    QString tooltip;

    bool operator==(const RewardIcon &) const = default;
};

// What an event rewards, in the order the card shows it. "Gain achievements" only while
// the account has some reward achievement left to do; with no progress known, all count.
QList<RewardIcon> rewardIcons(const Event &event, const CompletionMap &completions);
