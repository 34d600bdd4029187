/*
 * Sends one bolt per turn from wherever the hero stands at that moment. Each bolt is given the
 * target's position as it leaves, not the enemy itself, so it does not follow one that moves on.
 */
#include "game/powerups/weapons/ice_wand/ice_wand_presenter.h"

#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

IceWandPresenter::IceWandPresenter(WeaponId weaponId, const TemplateRef& bolt)
    : WeaponPresenter(weaponId), _bolts(CreatePool<PooledProjectileView>(bolt)) {}

Task<> IceWandPresenter::Volley(ShootDto shot) {
    // The lambda may capture by reference because the volley is awaited here, which keeps the shot
    // alive until the last bolt. The cooldown starts after that.
    co_await PacedVolleyAtTargets(shot, UsualStep(), [&](EnemyView& target) {
        Release(_bolts, _playerHeroView.Position(), shot).FlyTowards(target.Position());
        PlayShootSound();
    });
    _model.StartCooldown();
}

void InstallIceWand(Container& container) {
    BindWeapon<IceWandPresenter>(container, WeaponId::IceWand, "powerups/weapons/ice_wand/ice_bolt");
    BindWeapon<IceWandPresenter>(container, WeaponId::EvolutionIceWand, "powerups/weapons/ice_wand/ice_bolt_evolution");
}

} // namespace brackwold
