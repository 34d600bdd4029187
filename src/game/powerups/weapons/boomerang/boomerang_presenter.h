#pragma once

#include "game/powerups/weapons/shared/returning_projectile_view.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IBurningAreaSpawner;

struct BoomerangSettings {
    ReturningFlight Flight;
    ReturningFlight EvolutionFlight;
    float WhirlingBladesScale = 1;
    StatusEffectData FieryWhirlwindStatusEffect;
    /// Of each fire of the ring; there is no ring without it.
    float FieryWhirlwindBurnRadius = 0;
    RECORD(BoomerangSettings, Flight, EvolutionFlight, WhirlingBladesScale, FieryWhirlwindStatusEffect,
           FieryWhirlwindBurnRadius);
};

/// Throws boomerangs evenly round the hero. Those of the evolution circle before they return.
class BoomerangPresenter final : public WeaponPresenter {
public:
    BoomerangPresenter(WeaponId weaponId, const TemplateRef& boomerang);

private:
    void Shoot(const ShootDto& aimed) override;
    Task<> ShootEvolved(ShootDto shot);
    /// All leave within so many seconds.
    Task<> Volley(ShootDto shot, ReturningFlight flight, float seconds);
    /// Once the boomerangs are out.
    Task<> SpawnBurningArea(Vec2 centre, ShootDto shot, float outSeconds);

    const BoomerangSettings& _settings = Inject();
    IBurningAreaSpawner& _burningAreaSpawner = Inject();
    IViewPool<ReturningProjectileView>& _boomerangs;
    const bool _whirlingBladesActive = HasUniqueEffect(UniqueEffectType::BoomerangWhirlingBlades);
    const bool _knockbackActive = HasUniqueEffect(UniqueEffectType::BoomerangKnockback);
    const bool _fieryWhirlwindActive = HasUniqueEffect(UniqueEffectType::BoomerangFieryWhirlwind);
};

void InstallBoomerang(Container& container);

} // namespace brackwold
