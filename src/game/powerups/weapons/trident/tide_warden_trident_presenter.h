#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class TideWardenTridentView;
class WaveProjectileView;
struct TideWardenSettings;

/// Throws the trident ahead, and parts the water along its way: pairs of waves run off to both sides.
class TideWardenTridentPresenter final : public WeaponPresenter {
public:
    TideWardenTridentPresenter();

private:
    void Shoot(const ShootDto& shot) override { Throw(shot).Forget(); }
    Task<> Throw(ShootDto shot);
    /// Counts the shot, and strengthens it if it is a fury shot.
    bool ProcessTideWardenWaves(ShootDto& shot);

    const TideWardenSettings& _settings = Inject();
    IViewPool<TideWardenTridentView>& _tridents;
    IViewPool<WaveProjectileView>& _waves;
    IViewPool<WaveProjectileView>& _furyWaves;
    int _shotsSinceFury = 0;
};

/// Sends a ring of breakers out from the hero, while the trident goes on as before.
class TideWardenTridentEvolutionPresenter final : public WeaponPresenter {
public:
    TideWardenTridentEvolutionPresenter();

private:
    void Shoot(const ShootDto& shot) override;

    IViewPool<WaveProjectileView>& _breakers;
};

void InstallTrident(Container& container);

} // namespace brackwold
