/*
 * Shows the hero as evolved whenever its starting weapon is, by passing the weapon's evolved state
 * on to the animation.
 */
#include "game/run/player/ultimates/hero_evolution_presenter.h"

#include "game/powerups/i_power_ups_pool.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/player_hero_view.h"

namespace brackwold {

void HeroEvolutionPresenter::Initialize() {
    const auto show = [this](bool isEvolved) { _playerHeroView.HumanoidAnimation().IsHeroEvolved(isEvolved); };
    // A starting weapon that is not in the pool yields null, and the look is then left alone.
    if (const IWeaponModel* weapon = _powerUpsPool.Weapons().GetValueOrDefault(_hero.InitialWeapon()))
        weapon->IsEvolved().Subscribe(show).AddTo(_disposer);
}

} // namespace brackwold
