#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IRandom;
class LightningProjectileView;

struct ChainLightningSettings {
    /// Seconds that a strike travels at a speed of 1.
    float BaseSpeed = 0;
    /// Shares of the full damage, by the number of the jump. The last one holds from there on.
    std::vector<float> DamageReduction;
    std::vector<float> DamageReductionChainStability;
    RECORD(ChainLightningSettings, Required(BaseSpeed), Required(DamageReduction),
           Required(DamageReductionChainStability));
};

/// Each projectile is a chain that jumps at random among the enemies that were in sight at the shot. The base chain
/// travels until its duration is spent; the evolved one is whole at once.
class ChainLightningPresenter final : public WeaponPresenter {
public:
    ChainLightningPresenter(WeaponId weaponId, const TemplateRef& strike);

private:
    void Shoot(const ShootDto& shot) override { Volley(shot).Forget(); }
    Task<> Volley(ShootDto shot);
    Task<> TravellingChain(ShootDto shot);
    void InstantChain(const ShootDto& shot);
    int CalculateMaxJump(const ShootDto& shot) const;
    /// Null when none of them is alive and in sight.
    EnemyView* SelectEnemy(const ShootDto& shot);
    LightningProjectileView& ReleaseStrike(ShootDto shot, Vec2 origin, int jump);

    const ChainLightningSettings& _settings = Inject();
    IRandom& _random = Inject();
    IViewPool<LightningProjectileView>& _strikes;
    const bool _isEvolution = !_model.WeaponData().CanEvolve();
    const bool _chainStabilityEffectActive =
        _isEvolution && HasUniqueEffect(UniqueEffectType::ChainLightningChainStability);
    std::vector<EnemyView*> _candidates;
};

void InstallChainLightning(Container& container);

} // namespace brackwold
