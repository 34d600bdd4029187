/*
 * Fires one kind of volley for a weapon and its evolution alike: once the evolution is active, a
 * shot made by it replaces the one passed in.
 */
#include "game/powerups/weapons/shared/self_evolving_presenter.h"

#include "game/powerups/i_power_ups_pool.h"

namespace brackwold {

SelfEvolvingPresenter::SelfEvolvingPresenter(WeaponId weaponId)
    : WeaponPresenter(weaponId), _evolution(_powerUpsPool.Weapon(_model.WeaponData().Evolution)) {}

void SelfEvolvingPresenter::Shoot(const ShootDto& shot) {
    Volley(_evolution.IsActive() ? _evolution.CreateShotDto() : shot).Forget();
}

} // namespace brackwold
