#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class BombProjectileView;
class IRandom;

/// Lobs bombs at random enemies. The evolution fires a rocket for every three of them, which bursts into three bombs.
class BombPresenter final : public WeaponPresenter {
public:
    BombPresenter(WeaponId weaponId, const TemplateRef& missile);

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    /// Without the empty places of the shot's aim, and scattered where it repeats itself.
    std::vector<Vec2> Targets(const ShootDto& shot, int count);
    Task<> Throw(ShootDto shot, Vec2 target);
    void SpawnShrapnel(ShootDto shot, Vec2 origin);

    IRandom& _random = Inject();
    IViewPool<BombProjectileView>& _missiles;
    /// Null for the base weapon.
    IViewPool<BombProjectileView>* _shrapnel = nullptr;
};

void InstallBomb(Container& container);

} // namespace brackwold
