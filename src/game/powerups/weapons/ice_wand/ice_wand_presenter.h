#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class PooledProjectileView;

/// Fires straight bolts at the nearest enemies. The evolution differs only in its bolt.
class IceWandPresenter final : public WeaponPresenter {
public:
    IceWandPresenter(WeaponId weaponId, const TemplateRef& bolt);

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);

    IViewPool<PooledProjectileView>& _bolts;
};

void InstallIceWand(Container& container);

} // namespace brackwold
