#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IRandom;
class PoisonDartsEvolutionView;
class PooledProjectileView;

struct PoisonDartsSettings {
    /// Degrees over which the pairs of a volley fan out.
    float AngleSpread = 0;
    float BigDartsSize = 1;
    /// How far an evolved dart flies.
    float EvolutionRadius = 0;
    RECORD(PoisonDartsSettings, AngleSpread, BigDartsSize, EvolutionRadius);
};

/// Throws darts ahead of the hero and behind, fanned out pair by pair.
class PoisonDartsPresenter final : public WeaponPresenter {
public:
    PoisonDartsPresenter();

private:
    void Shoot(const ShootDto& shot) override;
    void Throw(const ShootDto& shot, int index);
    /// Degrees clockwise from where the hero faces.
    int DartAngle(int index, int amount) const;

    const PoisonDartsSettings& _settings = Inject();
    IRandom& _random = Inject();
    IViewPool<PooledProjectileView>& _darts;
    const bool _bigDartsActive = HasUniqueEffect(UniqueEffectType::PoisonDartsBigDarts);
};

/// Throws a ring of darts, clockwise from the top, that turn into clouds.
class PoisonDartsEvolutionPresenter final : public WeaponPresenter {
public:
    PoisonDartsEvolutionPresenter();

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);

    const PoisonDartsSettings& _settings = Inject();
    IViewPool<PoisonDartsEvolutionView>& _darts;
};

void InstallPoisonDarts(Container& container);

} // namespace brackwold
