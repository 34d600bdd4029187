#pragma once

#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

class Container;
class EnemyBossDragonView;

/// One level of a dragon. Times are seconds.
struct EnemyBossDragonSettings : EnemyBossSettings {
    EnemyStatsData FireballStats;
    /// An odd number sends one straight at the hero.
    int ShootFireballCount = 0;
    float IdleAfterFireballDuration = 2;
    float HeatWaveRadius = 3;
    float HeatWaveWarnTime = 1.5f;
    /// A factor on the dragon's own attack.
    float HeatWaveDamageMultiplier = 1;
    DERIVED_RECORD(EnemyBossDragonSettings, EnemyBossSettings, FireballStats, ShootFireballCount,
                   IdleAfterFireballDuration, HeatWaveRadius, HeatWaveWarnTime, HeatWaveDamageMultiplier);
};

/// The dragon flies from point to point of its room. At each it spits a fan of bouncing fireballs, and then scorches
/// the ground about it. Its death strikes down everything else on the field.
class EnemyBossDragonPresenter : public EnemyBossPresenter {
public:
    EnemyBossDragonPresenter(const EnemyBossSpawn& boss, const EnemyBossDragonSettings& settings);

private:
    Task<> Cycle() final;
    void OnDeath() final;
    Task<> ShootFireballs();
    Task<> ShootHeatWave();
    void SpawnFireball(Vec2 direction);

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    const EnemyBossDragonSettings& _settings;
    EnemyBossDragonView& _dragon;
};

} // namespace brackwold
