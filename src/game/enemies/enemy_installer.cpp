#include "game/enemies/enemy_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/enemies/attacks/enemy_attack_strategy_factory.h"
#include "game/enemies/bosses/bind_boss_family.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/bosses/spider/enemy_boss_spider_presenter.h"
#include "game/enemies/model/enemy_model.h"
#include "game/enemies/presenters/enemy_presenter_pool.h"
#include "game/enemies/spawning/damageable_spawner.h"
#include "game/enemies/spawning/enemy_spawn_location_provider.h"
#include "game/enemies/spawning/enemy_spawner.h"
#include "game/enemies/spawning/enemy_target_provider.h"
#include "game/enemies/spawning/enemy_wave_runner.h"
#include "game/enemies/views/enemy_hit_effects_view.h"
#include "game/enemies/views/enemy_self_destruct_explosion_view.h"

namespace brackwold {

namespace {

void InstallBosses(Container& container) {
    container.BindInterfacesAsSingleTo<IBossHealthModel>();
    container.BindInterfacesAsSingleTo<EnemyBossPresenterFactory>();

    BindBossFamily<EnemyBossSpiderPresenter, EnemyBossSpiderSettings>(container, EnemyBossType::Spider,
                                                                      "enemies/bosses/spider");
}

void InstallAttacks(Container& container) {
    container.BindInterfacesAsSingleTo<EnemyAttackStrategyFactory>();
    BindViewPool<EnemySelfDestructExplosionView>(container, "enemies/self_destruct_explosion");
}

} // namespace

void InstallEnemies(Container& container) {
    BindTemplate<EnemyHitEffectsView>(container, "enemies/hit_effects");
    container.BindInterfacesAsSingleTo<EnemyScaling>();
    container.BindInterfacesAsSingleTo<EnemyDamageRules>();
    container.BindFactory<IEnemyModelFactory, EnemyModel>();
    container.BindInterfacesAsSingleTo<EnemyPresenterPool>();

    container.BindInterfacesAsSingleTo<DamageableSpawner, IDamageableSpawner>();
    container.BindInterfacesAsSingleTo<EnemySpawnLocationProvider, IEnemySpawnLocationProvider>();
    container.BindInterfacesAsSingleTo<EnemyTargetProvider, IEnemyTargetProvider>();
    container.BindInterfacesAsSingleTo<EnemySpawner, IEnemySpawner>();
    container.BindInterfacesAsSingleTo<EnemyWaveRunner>();

    InstallBosses(container);
    InstallAttacks(container);
}

} // namespace brackwold
