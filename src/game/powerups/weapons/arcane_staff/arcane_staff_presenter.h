#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class ArcaneStaffProjectileView;

/// Holds a beam on each of the toughest enemies, and rests only once the last has run its course.
class ArcaneStaffPresenter final : public WeaponPresenter {
public:
    ArcaneStaffPresenter();

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);

    IViewPool<ArcaneStaffProjectileView>& _lasers;
};

/// Its beams last until their enemy dies, so it limits how many may hold the same one.
class ArcaneStaffEvolutionPresenter final : public WeaponPresenter {
public:
    ArcaneStaffEvolutionPresenter();

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    EnemyView* GetValidEnemyTarget(const ShootDto& shot, int index) const;
    int GetRayCount(const EnemyView& enemy) const;

    IViewPool<ArcaneStaffProjectileView>& _lasers;
    /// Every beam that the pool has handed out, whether or not it is in use.
    std::vector<const ArcaneStaffProjectileView*> _rays;
};

void InstallArcaneStaff(Container& container);

} // namespace brackwold
