/*
 * Releases a stone from the hero's position towards where each target stands at that moment, with
 * a sound for each. The weapon id and the stone's template come from the constructor, so one class
 * is bound twice.
 */
#include "game/powerups/weapons/sling/sling_presenter.h"

#include "game/enemies/views/enemy_view.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

SlingPresenter::SlingPresenter(WeaponId weaponId, const TemplateRef& stone)
    : WeaponPresenter(weaponId), _stones(CreatePool<PooledProjectileView>(stone)) {}

Task<> SlingPresenter::Volley(ShootDto shot) {
    co_await PacedVolleyAtTargets(shot, UsualStep(), [&](EnemyView& target) {
        Release(_stones, _playerHeroView.Position(), shot).FlyTowards(target.Position());
        PlayShootSound();
    });
    // Waits for the whole volley, so the cooldown counts from the last stone.
    _model.StartCooldown();
}

void InstallSling(Container& container) {
    BindWeapon<SlingPresenter>(container, WeaponId::Sling, "powerups/weapons/sling/stone");
    BindWeapon<SlingPresenter>(container, WeaponId::EvolutionSling, "powerups/weapons/sling/stone_evolution");
}

} // namespace brackwold
