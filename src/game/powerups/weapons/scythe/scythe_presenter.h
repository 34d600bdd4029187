#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IPlayerChargedEffectModel;
class IRandom;
class ParticleEmitter;
class ScytheEvolutionView;
class ScytheProjectileView;

/// All in seconds.
struct ScytheSettings {
    /// Between the sweeps of a volley, and the same during the hero's ultimate.
    float ProjectileDelay = 0;
    float ProjectileDelayUltimate = 0;
    /// What each of the Reaper's shadow steps adds.
    float ShadowStepDuration = 0;
    RECORD(ScytheSettings, ProjectileDelay, ProjectileDelayUltimate, ShadowStepDuration);
};

/// Reaps full circles in time with the hero's swing, which may also send the Reaper into the shadows for a while.
class ScythePresenter final : public WeaponPresenter, public ITickable {
public:
    ScythePresenter();

    void Tick() override;

private:
    void Shoot(const ShootDto& shot) override { Attack(shot).Forget(); }
    Task<> Attack(ShootDto shot);
    Task<> ShotProjectiles(ShootDto shot);
    void Sweep(const ShootDto& shot, bool isFirst);
    void TryToProcShadowStep();
    void SetShadowStepActive(bool isActive);

    const ScytheSettings& _settings = Inject();
    IPlayerChargedEffectModel& _chargedEffectModel = Inject();
    IRandom& _random = Inject();
    IViewPool<ScytheProjectileView>& _sweeps;
    ParticleEmitter& _shadowStepParticles;
    float _shadowStepRemainingTime = 0;
};

/// Spins one great scythe round the hero, and rests once it has shrunk away.
class ScytheEvolutionPresenter final : public WeaponPresenter {
public:
    ScytheEvolutionPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override { Attack(shot).Forget(); }
    Task<> Attack(ShootDto shot);

    ScytheEvolutionView& _view;
};

void InstallScythe(Container& container);

} // namespace brackwold
