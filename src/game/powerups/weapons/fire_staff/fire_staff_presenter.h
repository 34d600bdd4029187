#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class FireStaffMeteorView;
class FireStaffProjectileView;
class IBurningAreaSpawner;
class IGameEventsModel;
class IRandom;
struct FireStaffSettings;

/// Throws fireballs roughly where the hero faces. With scorched earth, burning enemies leave fire where they die.
class FireStaffPresenter final : public WeaponPresenter {
public:
    FireStaffPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    void ScorchEarth(Vec2 position, float damageMultiplier);

    const FireStaffSettings& _settings = Inject();
    IRandom& _random = Inject();
    IGameEventsModel& _events = Inject();
    IBurningAreaSpawner& _burningAreaSpawner = Inject();
    IViewPool<FireStaffProjectileView>& _fireballs;
};

/// Drops meteors round the hero, more of them near than far.
class FireStaffEvolutionPresenter final : public WeaponPresenter {
public:
    FireStaffEvolutionPresenter();

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);

    const FireStaffSettings& _settings = Inject();
    IRandom& _random = Inject();
    IViewPool<FireStaffMeteorView>& _meteors;
};

void InstallFireStaff(Container& container);

} // namespace brackwold
