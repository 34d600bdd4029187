/*
 * Takes a bullet from the pool, loaded with the shot, and sends it off at once, never as a fast
 * one.
 */
#include "game/powerups/weapons/dual_pistols/pistol_bullets.h"

#include "game/powerups/weapons/dual_pistols/dual_pistols_projectile_view.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

void PistolBullets::Fire(Vec2 origin, Vec2 direction, const ShootDto& shot, bool isEvolution) {
    WeaponPresenter::Release(_bullets, origin, shot).Shoot(direction, false, isEvolution);
}

} // namespace brackwold
