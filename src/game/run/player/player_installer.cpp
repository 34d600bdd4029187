/*
 * Registers what makes up the player: its stats in one function, and the hero, its view, models
 * and presenters in another. The hero model and the hero view come from factory functions, because
 * both need data from the scope before they can be used. The models and presenters are bound as
 * singles, so they share the same health, level and shield state.
 */
#include "game/run/player/player_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/companions/companion_health_model.h"
#include "game/run/player/companions/dragon/dragon_companion_view.h"
#include "game/run/player/companions/weapon_companions.h"
#include "game/run/player/extra_damage_missing_health_percent_model.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/player_charged_effect_model.h"
#include "game/run/player/player_charged_effect_presenter.h"
#include "game/run/player/player_coin_counter_presenter.h"
#include "game/run/player/player_direction_model.h"
#include "game/run/player/player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_hit_presenter.h"
#include "game/run/player/player_level_model.h"
#include "game/run/player/player_model.h"
#include "game/run/player/player_presenter.h"
#include "game/run/player/player_shield_model.h"
#include "game/run/player/player_stats_model.h"
#include "game/run/player/views/hero_call_outs.h"
#include "game/run/player/views/player_floating_text_view.h"
#include "game/run/player/weapon_lifesteal_model.h"

namespace brackwold {

namespace {

// The model is created with the scope's lifetime, which ties it to the run instead of to the
// feature model that makes it.
IHeroModel& CreateHeroOfRun(Container& scope) {
    return scope.Resolve<IHeroFeatureModel>().CreateGameplayHeroModel(scope.Lifetime());
}

PlayerHeroView& CreateHeroView(Container& scope) {
    auto& view = InstantiateTemplateForComponent<PlayerHeroView>(scope, "run/player/hero");
    // The template is the same for every hero; the skeletal data of the run's hero gives it its
    // looks. This needs IHeroModel to be resolvable from the same scope.
    view.HumanoidAnimation().SetHero(scope.Resolve<IHeroModel>().Data().SkeletalHeroData);
    return view;
}

} // namespace

void InstallPlayerStats(Container& container) {
    container.BindInterfacesAsSingleTo<PlayerStatsModel, IPlayerStatsModel>();
}

// Binds no IPlayerStatsModel, though PlayerModel, PlayerPresenter and others inject it. The
// container must therefore be able to reach the one bound by InstallPlayerStats.
void InstallPlayer(Container& container) {
    container.BindFactory<ICompanionHealthModelFactory, CompanionHealthModel>();
    BindTemplate<DragonCompanionView>(container, "run/companions/dragon");
    container.BindInterfacesAsSingleTo<WeaponCompanions, IWeaponCompanions>();
    container.BindToMethod<IHeroModel>(CreateHeroOfRun);
    container.BindToMethod<PlayerHeroView, IPlayerHero>(CreateHeroView);
    BindViewPool<PlayerFloatingTextView>(container, "run/player/floating_text");
    container.BindInterfacesAsSingleTo<HeroCallOuts, IHeroCallOuts>();

    container.BindInterfacesAsSingleTo<PlayerPresenter>();
    container.BindInterfacesAsSingleTo<PlayerHitPresenter>();
    container.BindInterfacesAsSingleTo<PlayerChargedEffectPresenter>();
    container.BindInterfacesAsSingleTo<PlayerDirectionModel, IPlayerDirectionModel>();
    container.BindInterfacesAsSingleTo<PlayerModel, IPlayerModel>();
    // Both interfaces must lead to one instance, since the debug switch sets a flag that
    // AddExperience reads.
    container.BindInterfacesAsSingleTo<PlayerLevelModel, IPlayerLevelModel, IDebugPlayerLevelModel>();
    container.BindInterfacesAsSingleTo<PlayerHealthModel, IPlayerHealthModel, ICheatPlayerHealthModel>();
    container.BindInterfacesAsSingleTo<WeaponLifestealModel>();
    container.BindInterfacesAsSingleTo<PlayerShieldModel, IPlayerShieldModel>();
    container.BindInterfacesAsSingleTo<PlayerChargedEffectModel, IPlayerChargedEffectModel>();
    container.BindInterfacesAsSingleTo<ExtraDamageMissingHealthPercentModel>();
    container.BindInterfacesAsSingleTo<PlayerCoinCounterPresenter>();
}

} // namespace brackwold
