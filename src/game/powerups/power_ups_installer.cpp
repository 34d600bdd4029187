/*
 * Binds the gameplay side of power-ups: weapons, ultimates, burning areas, one model per tome, the
 * pools and the presenters. The tome bindings are driven by PowerUpsConfig, which therefore has to
 * be bound before InstallPowerUps runs. A tome's starting level comes from the resumable run, if
 * there is one.
 */
#include "game/powerups/power_ups_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/areas/burning_area_spawner.h"
#include "game/powerups/areas/weapon_burning_area_view.h"
#include "game/powerups/models/power_ups_pool.h"
#include "game/powerups/models/tome_model.h"
#include "game/powerups/models/tome_presenter.h"
#include "game/powerups/modifiers/stat_modifier_pool.h"
#include "game/powerups/modifiers/unique_effect_rage_presenter.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weapons/weapons_installer.h"
#include "game/run/player/ultimates/tinkerer/unique_effect_overheat_presenter.h"
#include "game/run/player/ultimates/ultimates_installer.h"

namespace brackwold {
namespace {

ITomeModel& CreateTome(Container& container, const TomeData& data) {
    int level = IPowerUpModel::NotPicked;
    // The level stays NotPicked when there is no run to resume or the run does not list this tome.
    // Saved levels are keyed by the number of the TomeId, so renumbering the enumerators would
    // hand them to other tomes.
    if (const RunSavegame* run = container.Resolve<IProgressPersistence>().ResumableRun())
        level = run->TomeToLevel.GetValueOrDefault(static_cast<int>(data.TomeId), level);
    return container.Create<TomeModel>(data, level);
}

} // namespace

void InstallPowerUps(Container& container) {
    InstallWeapons(container);
    InstallUltimates(container);
    BindViewPool<WeaponBurningAreaView>(container, "powerups/burning_area", 0, false);
    container.BindInterfacesAsSingleTo<BurningAreaSpawner, IBurningAreaSpawner>();
    // The config is resolved during installation, as the number of bindings depends on it. Each
    // lambda keeps a reference to an element of Tomes, so that vector must outlive the bindings
    // and must not be changed.
    for (const TomeData& tome : container.Resolve<const PowerUpsConfig>().Tomes)
        container.BindToMethod<ITomeModel>(
            [&tome](Container& scope) -> ITomeModel& { return CreateTome(scope, tome); });
    container.BindInterfacesAsSingleTo<PowerUpsPool, IPowerUpsPool>();
    container.BindInterfacesAsSingleTo<StatModifierPool, IStatModifierPool, IGameplayStatModifierPool>();
    container.BindInterfacesAsSingleTo<TomePresenter>();
}

void InstallUniqueEffects(Container& container) {
    container.BindInterfacesAsSingleTo<UniqueEffectRagePresenter>();
    BindConfig<OverheatEffectSettings>(container, "heroes/overheat");
    container.BindInterfacesAsSingleTo<UniqueEffectOverheatPresenter>();
}

} // namespace brackwold
