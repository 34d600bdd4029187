#pragma once

#include "base/lifetime/disposer.h"
#include "game/enemies/i_enemy_target_provider.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class DemonStaffPortalProjectileView;
class DemonStaffPortalView;
class DemonStaffProjectileView;
class ICompanion;
class IRandom;
class IWeaponCompanions;
struct DemonStaffSettings;

/// Fires a spray of bolts ahead of the hero, some of which may hunt the cursed. It keeps the imp out until it evolves.
class DemonStaffPresenter final : public WeaponPresenter {
public:
    DemonStaffPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    void ActivateCompanion();
    void DeactivateCompanion();
    EnemyViews CursedEnemies() const;
    /// Those of the first cursed enemies that stand ahead of the hero.
    std::vector<Handle<EnemyView>> CursedSwarmTargets(int amount) const;
    float GetSideSpeed(int index, const ShootDto& shot) const;
    void SpawnProjectile(const ShootDto& shot, float sideSpeed, EnemyView* target);

    const DemonStaffSettings& _settings = Inject();
    IEnemyTargetProvider& _targetProvider = Inject();
    IRandom& _random = Inject();
    IWeaponCompanions& _companions = Inject();
    IViewPool<DemonStaffProjectileView>& _bolts;
    /// Made at the first shot.
    ICompanion* _imp = nullptr;
};

/// Opens portals round the hero, and keeps its clock until the last has closed.
class DemonStaffEvolutionPresenter final : public WeaponPresenter {
public:
    DemonStaffEvolutionPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override { OpenPortals(shot).Forget(); }
    Task<> OpenPortals(ShootDto shot);
    void OpenPortal(const ShootDto& shot);
    void Deactivate();

    const DemonStaffSettings& _settings = Inject();
    IRandom& _random = Inject();
    IViewPool<DemonStaffPortalView>& _portals;
    IViewPool<DemonStaffPortalProjectileView>& _bolts;
    /// Holds the portals of the shot that is under way.
    TransientDisposer _whileOpen;
};

void InstallDemonStaff(Container& container);

} // namespace brackwold
