#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class CrossbowEvolutionProjectileView;
class CrossbowProjectileView;
class IClock;
class IRandom;

struct CrossbowSettings {
    /// The most bolts that may be in the air at once.
    int MaxProjectiles = 50;
    RECORD(CrossbowSettings, MaxProjectiles);
};

/// Shoots a spray of bouncing bolts in a random direction.
class CrossbowPresenter final : public WeaponPresenter {
public:
    CrossbowPresenter();

private:
    void Shoot(const ShootDto& shot) override;
    VolleyTurn Loose(const ShootDto& shot, Vec2 origin, Vec2 velocity);

    const CrossbowSettings& _settings = Inject();
    IViewPool<CrossbowProjectileView>& _bolts;
    std::vector<Handle<CrossbowProjectileView>> _inFlight;
};

/// Keeps one bolt in the air for good, or two with the twin wing. It keeps its clock meanwhile, and a further shot only
/// renews their strength.
class CrossbowEvolutionPresenter final : public WeaponPresenter {
public:
    CrossbowEvolutionPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;
    void Launch(const ShootDto& shot);
    void Withdraw();

    IClock& _clock = Inject();
    IRandom& _random = Inject();
    IViewPool<CrossbowEvolutionProjectileView>& _bolts;
    std::vector<CrossbowEvolutionProjectileView*> _projectiles;
    const int _fixedProjectileCount = HasUniqueEffect(UniqueEffectType::CrossbowEvoTwinWing) ? 2 : 1;
};

void InstallCrossbow(Container& container);

} // namespace brackwold
