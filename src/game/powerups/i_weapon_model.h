#pragma once

#include "game/app/stats/i_stat.h"
#include "game/powerups/i_power_up_model.h"
#include "game/powerups/shoot_dto.h"
#include "game/powerups/weapon_data.h"

namespace brackwold {

/// A weapon in a run, picked or not: its stats and its firing clock. The clock stops when the weapon fires, and stays
/// stopped until the weapon's presenter calls StartCooldown, a wave starts or the hero revives.
class IWeaponModel : public IPowerUpModel {
public:
    virtual const brackwold::WeaponData& WeaponData() const = 0;
    virtual Observable<ShootDto> OnShoot() const = 0;
    virtual const OrderedDictionary<StatType, const IStatValue*>& Stats() const = 0;
    virtual const ReactiveProperty<bool>& IsEvolved() const = 0;

    virtual void UpdateCooldown(float deltaTime) = 0;
    virtual void StartCooldown() = 0;
    /// Throws for an evolution.
    virtual void Evolve() = 0;
    /// Builds and aims a shot without publishing it.
    virtual ShootDto CreateShotDto() = 0;
    /// Fires now, if a wave is in progress.
    virtual void Shoot() = 0;

    brackwold::WeaponId WeaponId() const { return WeaponData().WeaponId; }
    /// Throws for a stat that the weapon lacks.
    float GetCurrentEffectValue(StatType type) const { return static_cast<float>(Stats().GetValue(type)->Value()); }
};

} // namespace brackwold
