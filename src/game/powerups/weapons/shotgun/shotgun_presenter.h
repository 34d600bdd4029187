#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IRandom;
class ParticleEmitter;
class ShotgunProjectileView;
struct ShotgunSettings;
struct ShotgunSpread;

/// Fires salvos of pellets in a fan ahead of the hero. Every few shots the fan is wider.
class ShotgunPresenter final : public WeaponPresenter {
public:
    ShotgunPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    void FireSalvo(const ShootDto& shot, int pellets, const ShotgunSpread& spread);
    void MarkDeadZone();

    const ShotgunSettings& _settings = Inject();
    IRandom& _random = Inject();
    IViewPool<ShotgunProjectileView>& _pellets;
    /// Built at the first shot.
    ParticleEmitter* _muzzleFlash = nullptr;
    int _shotCount = 0;
};

void InstallShotgun(Container& container);

} // namespace brackwold
