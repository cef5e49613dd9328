#pragma once

#include "data/records.h"
#include "timers/achievement_block.h"

struct RemoteImageSources;

// Whether the account has done the achievement that unlocks `race`. A race without one
// never counts as unlocked.
bool isRaceUnlocked(const BeastRace &race, const CompletionMap &progress);

// The bestiary's card of one race: unlocked, its picture, name and description on a green
// tint; locked, the lock, its name and how to unlock it, dimmed and gray. A click asks for
// the race's wiki page.
class BestiaryRaceCard : public AchievementBlock {
    Q_OBJECT
public:
    static constexpr int cardHeight = 110;

    BestiaryRaceCard(const BeastRace &race, bool unlocked, const RemoteImageSources &images,
                     QWidget *parent = nullptr);

    const BeastRace &race() const { return m_race; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BeastRace m_race;
};
