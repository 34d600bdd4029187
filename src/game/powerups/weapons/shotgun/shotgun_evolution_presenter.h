#pragma once

#include "base/lifetime/disposer.h"
#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

class IEnemyTargetProvider;
class IRandom;
class ShotgunEvolutionProjectileView;
struct ShotgunEvolutionProjectileSettings;

/// Keeps a flight of falcons in the air and sets them on the strongest enemies. It never hands its clock back: a shot
/// only renews the flight.
class ShotgunEvolutionPresenter final : public WeaponPresenter {
public:
    ShotgunEvolutionPresenter();

    void Initialize() override;

private:
    void Shoot(const ShootDto& shot) override;
    void ResizeSquad(int count, const ShootDto& shot);
    Task<> Hunt(ShootDto shot, CancellationToken token);
    void Retarget(ShootDto& shot);

    const ShotgunEvolutionProjectileSettings& _settings = Inject();
    IEnemyTargetProvider& _targetProvider = Inject();
    IRandom& _random = Inject();
    IViewPool<ShotgunEvolutionProjectileView>& _pool;
    std::vector<ShotgunEvolutionProjectileView*> _squad;
    TransientDisposer _hunt;
};

} // namespace brackwold
