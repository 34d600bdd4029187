#pragma once

#include "game/powerups/weapons/shared/weapon_presenter.h"

namespace brackwold {

/// Serves a weapon whose evolution has no presenter of its own. The weapon keeps its clock running, so its tuning needs
/// `ContinueOnEvolve`, and each of its shots is exchanged for one with the evolution's stats.
class SelfEvolvingPresenter : public WeaponPresenter {
protected:
    explicit SelfEvolvingPresenter(WeaponId weaponId);

    virtual Task<> Volley(ShootDto shot) = 0;
    bool IsEvolvedShot(const ShootDto& shot) const { return shot.WeaponId == _evolution.WeaponId(); }

private:
    void Shoot(const ShootDto& shot) final;

    IWeaponModel& _evolution;
};

} // namespace brackwold
