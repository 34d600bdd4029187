#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/math/rect.h"
#include "game/enemies/bosses/slime/enemy_boss_slime_settings.h"

namespace brackwold {

class Container;
class IBossHealthModel;
class IEnemySpawner;
class IGameEventsModel;
class ILevelModel;
class IRandom;

/// What the slimes of one boss share, and what outlives the large one: how they split, and the boss's health bar,
/// which counts all damage of the wave against the health of them all.
class SlimeFamily final {
public:
    /// The factor is what chapter and wave make of a point of health. Slimes are born within the floor.
    SlimeFamily(const EnemyBossSlimeSettings& settings, float healthFactor, Rect floor);

    /// Scatters the children of a slime that has died.
    void SpawnSlimes(SlimeBossSize parent, Vec2 position);

private:
    void SpawnSingleSlime(SlimeBossSize size, Vec2 position);

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    IRandom& _random = Inject();
    IBossHealthModel& _health = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    const EnemyBossSlimeSettings& _settings;
    Rect _floor;
    float _maxHealth;
    float _dealtDamage = 0;
    Disposer _counting;
};

} // namespace brackwold
