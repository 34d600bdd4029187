/*
 * Registers what enemies need during a run: scaling and damage rules, models, presenters,
 * spawning, attacks, bosses and deaths. Nearly everything is a single shared instance, often bound
 * under an interface so that users don't depend on the class.
 */
#include "game/enemies/enemy_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/attacks/enemy_attacks_installer.h"
#include "game/enemies/bosses/bosses_installer.h"
#include "game/enemies/deaths/enemy_death_explosion_presenter.h"
#include "game/enemies/deaths/on_death_enemy_effect_presenter.h"
#include "game/enemies/model/enemy_color_override_model.h"
#include "game/enemies/model/enemy_model.h"
#include "game/enemies/presenters/enemy_presenter_pool.h"
#include "game/enemies/spawning/damageable_spawner.h"
#include "game/enemies/spawning/enemy_spawn_location_provider.h"
#include "game/enemies/spawning/enemy_spawner.h"
#include "game/enemies/spawning/enemy_target_provider.h"
#include "game/enemies/spawning/enemy_wave_runner.h"
#include "game/enemies/views/enemy_hit_effects_view.h"
#include "game/run/loot_goblin/loot_goblin_spawn_model.h"

namespace brackwold {

namespace {

// Brings the death area settings along with the two presenters that react to enemy deaths, as the
// area presenter has them injected.
void InstallDeaths(Container& container) {
    BindConfig<OnDeathEffectConfig>(container, "enemies/death_areas");
    // The named interface lets other code request explosions through SpawnExplosion, besides those
    // that the presenter starts by itself.
    container.BindInterfacesAsSingleTo<EnemyDeathExplosionPresenter, IEnemyDeathExplosionPresenter>();
    container.BindInterfacesAsSingleTo<OnDeathEnemyEffectPresenter>();
}

} // namespace

void InstallEnemies(Container& container) {
    BindTemplate<EnemyHitEffectsView>(container, "enemies/hit_effects");
    container.BindInterfacesAsSingleTo<EnemyScaling>();
    container.BindInterfacesAsSingleTo<EnemyDamageRules>();
    // A factory rather than a single instance, since each enemy needs a model of its own.
    container.BindFactory<IEnemyModelFactory, EnemyModel>();
    container.BindInterfacesAsSingleTo<EnemyPresenterPool>();

    // Explosion views have this interface injected to find which damageable a touched collider
    // belongs to.
    container.BindInterfacesAsSingleTo<DamageableSpawner, IDamageableSpawner>();
    container.BindInterfacesAsSingleTo<EnemySpawnLocationProvider, IEnemySpawnLocationProvider>();
    container.BindInterfacesAsSingleTo<EnemyTargetProvider, IEnemyTargetProvider>();
    container.BindInterfacesAsSingleTo<EnemySpawner, IEnemySpawner>();
    container.BindInterfacesAsSingleTo<EnemyWaveRunner>();

    InstallBosses(container);
    InstallEnemyAttacks(container);
    InstallDeaths(container);
    container.BindInterfacesAsSingleTo<EnemyColorOverrideModel, IEnemyColorOverrideModel>();
    container.BindInterfacesAsSingleTo<LootGoblinSpawnModel>();
}

} // namespace brackwold
