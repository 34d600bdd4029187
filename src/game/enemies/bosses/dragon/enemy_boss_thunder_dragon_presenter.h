#pragma once

#include "game/enemies/bosses/dragon/enemy_boss_dragon_presenter.h"

namespace brackwold {

class IThundercloudSpawner;

struct EnemyBossThunderDragonSettings : EnemyBossDragonSettings {
    /// The most that are under way at once.
    int ThunderCloudAmount = 0;
    /// The least and the most seconds between a cloud and the one that replaces it.
    Vec2 DelayRange;
    DERIVED_RECORD(EnemyBossThunderDragonSettings, EnemyBossDragonSettings, ThunderCloudAmount, DelayRange);
};

/// A dragon that also keeps thunderclouds crossing its room.
class EnemyBossThunderDragonPresenter final : public EnemyBossDragonPresenter {
public:
    EnemyBossThunderDragonPresenter(const EnemyBossSpawn& boss, const EnemyBossThunderDragonSettings& settings);

private:
    Task<> GatherStorm();
    Task<> SendOneCloudAfterAnother();

    IThundercloudSpawner& _thundercloudSpawner = Inject();
    const EnemyBossThunderDragonSettings& _storm;
};

} // namespace brackwold
