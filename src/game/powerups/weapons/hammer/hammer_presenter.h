#pragma once

#include "game/powerups/weapons/shared/returning_projectile_view.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IShotAimStrategy;
class PooledProjectileView;

struct HammerSettings {
    ReturningFlight Flight;
    /// Seconds between the hammers of a volley.
    float ProjectilesDelay = 0;
    float HammerTimeScale = 1;
    RECORD(HammerSettings, Flight, ProjectilesDelay, HammerTimeScale);
};

/// Throws a fan of hammers that come back, in a direction that turns from shot to shot.
class HammerPresenter final : public WeaponPresenter {
public:
    HammerPresenter();

private:
    void Shoot(const ShootDto& shot) override;

    const HammerSettings& _settings = Inject();
    IViewPool<ReturningProjectileView>& _hammers;
    const float _scale = HasUniqueEffect(UniqueEffectType::HammerHammerTime) ? _settings.HammerTimeScale : 1;
};

/// Hurls all its hammers straight outwards at once. No bonus changes their number.
class HammerEvolutionPresenter final : public WeaponPresenter {
public:
    HammerEvolutionPresenter();

private:
    void Shoot(const ShootDto& unaimed) override;

    const HammerSettings& _settings = Inject();
    IViewPool<PooledProjectileView>& _hammers;
    IShotAimStrategy& _shootStrategy;
    const float _scale = HasUniqueEffect(UniqueEffectType::HammerHammerTime) ? _settings.HammerTimeScale : 1;
    const int _fixedProjectileCount = static_cast<int>(_model.WeaponData().Stats.GetValue(StatType::ProjectileAmount));
};

void InstallHammer(Container& container);

} // namespace brackwold
