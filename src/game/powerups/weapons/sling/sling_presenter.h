#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class PooledProjectileView;

/// Slings stones at the nearest enemies, one after another. The evolution differs only in its stone.
class SlingPresenter final : public WeaponPresenter {
public:
    SlingPresenter(WeaponId weaponId, const TemplateRef& stone);

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);

    IViewPool<PooledProjectileView>& _stones;
};

void InstallSling(Container& container);

} // namespace brackwold
