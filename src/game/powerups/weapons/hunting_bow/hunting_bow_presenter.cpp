/*
 * Looses a whole volley within one call and then starts the cooldown. The plain bow releases a
 * single view that carries the full projectile amount, while the evolution releases a view for
 * each projectile and spreads them over lanes. Both weapons run through the same class, told apart
 * by the weapon id in the shot and by the template bound at the bottom.
 */
#include "game/powerups/weapons/hunting_bow/hunting_bow_presenter.h"

#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/hunting_bow/hunting_bow_kill_rule.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

HuntingBowPresenter::HuntingBowPresenter(WeaponId weaponId, const TemplateRef& arrow)
    : WeaponPresenter(weaponId), _arrows(CreatePool<PooledProjectileView>(arrow)) {}

void HuntingBowPresenter::Shoot(const ShootDto& shot) {
    _playerHeroView.Attack();
    const int views = shot.WeaponId == WeaponId::EvolutionHuntingBow ? shot.ProjectileAmount : 1;
    // Lanes alternate outwards from the middle: indices 0 to 4 give lanes 0, -1, 1, -2 and 2.
    for (int index = 0; index < views; ++index)
        Loose(shot, index % 2 == 0 ? index / 2 : -(index + 1) / 2);
    PlayShootSound();
    _model.StartCooldown();
}

void HuntingBowPresenter::Loose(const ShootDto& shot, int lane) {
    const auto steps = static_cast<float>(lane);
    const auto facing = static_cast<float>(_playerHeroView.CharacterMovementAngle());
    // The signed step sends the wings to opposite sides, while the absolute one makes both trail
    // behind the middle arrow.
    const Vec2 offset = -Vec2{_fan.Offset.X * steps, _fan.Offset.Y * std::abs(steps)}.Rotated(facing);
    Release(_arrows, _playerHeroView.Position() + offset, shot)
        .SetMovementSpeed(Vec2::Up().Rotated(facing + _fan.OffsetAngle * steps) * shot.Speed);
}

void InstallHuntingBow(Container& container) {
    BindWeaponSettings<HuntingBowFanSettings>(container, WeaponId::EvolutionHuntingBow);
    container.BindInterfacesAsSingleTo<HuntingBowKillRule, IWeaponKillRule>();
    BindWeapon<HuntingBowPresenter>(container, WeaponId::HuntingBow, "powerups/weapons/hunting_bow/bow_chevron");
    BindWeapon<HuntingBowPresenter>(container, WeaponId::EvolutionHuntingBow,
                                    "powerups/weapons/hunting_bow/bow_arrow_evolution");
}

} // namespace brackwold
