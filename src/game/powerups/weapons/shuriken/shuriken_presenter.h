#pragma once

#include "game/powerups/weapons/shared/self_evolving_presenter.h"

namespace brackwold {

class IRandom;
class PooledProjectileView;
class ShurikenProjectileView;

struct ShurikenSettings {
    /// From 0 to 1.
    float PoisonCloudChanceOnHit = 0;
    /// The radius.
    float PoisonCloudSize = 1;
    RECORD(ShurikenSettings, PoisonCloudChanceOnHit, PoisonCloudSize);
};

/// Throws a shuriken at each target of a shot. Their poison never acts on the hit itself, but through the clouds that
/// they may leave.
class ShurikenPresenter final : public SelfEvolvingPresenter {
public:
    ShurikenPresenter();

private:
    Task<> Volley(ShootDto shot) override;
    /// Removes the shot's poison, and returns what spreads it at a hit instead; null if nothing does.
    std::function<void(Vec2)> ExtractPoison(ShootDto& shot);
    void ProcessCloudPoison(Vec2 position, const StatusEffectDto& poison);

    const ShurikenSettings& _settings = Inject();
    IRandom& _random = Inject();
    IViewPool<ShurikenProjectileView>& _shurikens;
    IViewPool<ShurikenProjectileView>& _evolvedShurikens;
    IViewPool<PooledProjectileView>& _clouds;
};

void InstallShuriken(Container& container);

} // namespace brackwold
