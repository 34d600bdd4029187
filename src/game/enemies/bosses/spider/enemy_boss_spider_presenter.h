#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/enemies/bosses/enemy_boss_presenter.h"
#include "game/enemies/bosses/enemy_boss_settings.h"

namespace brackwold {

class EnemyBossSpiderEggView;
class EnemyBossSpiderView;
class EnemyBossSpiderWebView;
class IEnemySpawner;
class IGameplayCameraPresenter;

struct EnemyBossSpiderSettings : EnemyBossSettings {
    EnemySettings SpiderlingSettings;
    EnemyDropRateSettings MinionDropSettings;
    int ShootEggsCount = 0;
    int SpiderlingInEggCount = 0;
    int ShootWebCount = 0;
    /// Seconds on the floor, with the fading.
    float WebLifetime = 0;
    DERIVED_RECORD(EnemyBossSpiderSettings, EnemyBossSettings, SpiderlingSettings, MinionDropSettings, ShootEggsCount,
                   SpiderlingInEggCount, ShootWebCount, WebLifetime);
};

/// The spider walks from point to point of its room. At each it lays eggs, and then spits webs.
class EnemyBossSpiderPresenter final : public EnemyBossPresenter {
public:
    EnemyBossSpiderPresenter(const EnemyBossSpawn& boss, const EnemyBossSpiderSettings& settings);

private:
    Task<> Cycle() override;
    Task<> ShootEggs();
    Task<> ShootWeb();
    Task<> SpawnEgg();
    Task<> SpawnWeb();

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();
    IGameplayCameraPresenter& _camera = Inject();
    const EnemyBossSpiderSettings& _settings;
    EnemyBossSpiderView& _spider;
    /// What is still on the field goes with the pools, when the model ends.
    IViewPool<EnemyBossSpiderEggView>& _eggs;
    IViewPool<EnemyBossSpiderWebView>& _webs;
};

} // namespace brackwold
