#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"

namespace brackwold {

class IEnemySpawner;
class ILevelModel;
class IPauseService;
class IPlayerHealthModel;
class IPlayerShieldModel;
class IStatModifierPool;
class PlayerHeroView;
struct PlayerConfig;

/// Brings the hero back, with room to breathe: the crowd is frozen or blown away, and a shield is up.
class HeroReviver final : public TaskOwner {
public:
    Task<> Revive();

private:
    void FreezeEnemies();

    const PlayerConfig& _config = Inject();
    IPauseService& _pause = Inject();
    PlayerHeroView& _hero = Inject();
    IStatModifierPool& _modifiers = Inject();
    IEnemySpawner& _enemies = Inject();
    IPlayerHealthModel& _health = Inject();
    IPlayerShieldModel& _shield = Inject();
    ILevelModel& _level = Inject();
};

} // namespace brackwold
