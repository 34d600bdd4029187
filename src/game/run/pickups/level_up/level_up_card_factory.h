#pragma once

#include "base/inject/inject.h"
#include "game/run/pickups/level_up/level_up_card.h"

namespace brackwold {

class ILevelModel;
class ILevelRewardModel;
class IPowerUpModel;
class IPowerUpsPool;
class IQuestsPoolModel;
class ITomeModel;
struct EnemyDropConfig;
struct PowerUpsConfig;

/// Puts the choices of a level-up into words and pictures.
class LevelUpCardFactory final {
public:
    LevelUpCard ForPowerUp(const IPowerUpModel& powerUp) const;

    /// The three choices of a hero who has nothing left to learn.
    LevelUpCard ForCoinStash() const;
    LevelUpCard ForHealthPotion() const;
    LevelUpCard ForSmartAutoSelection() const;

private:
    void AddEvolutions(LevelUpCard& card, const ITomeModel& tome) const;

    const EnemyDropConfig& _dropConfig = Inject();
    const PowerUpsConfig& _config = Inject();
    ILevelModel& _level = Inject();
    ILevelRewardModel& _rewards = Inject();
    IPowerUpsPool& _pool = Inject();
    IQuestsPoolModel& _quests = Inject();
};

} // namespace brackwold
