#pragma once

#include "game/powerups/i_tome_model.h"
#include "game/powerups/i_weapon_model.h"

namespace brackwold {

/// All that the hero can pick in this run: a model for each weapon that has tuning, and one for each tome.
class IPowerUpsPool {
public:
    virtual ~IPowerUpsPool() = default;

    /// Runs the clock of every weapon.
    virtual void TryShoot(float deltaTime) = 0;

    /// The weapons, then the tomes.
    virtual const std::vector<IPowerUpModel*>& PowerUpModels() const = 0;
    virtual const OrderedDictionary<WeaponId, IWeaponModel*>& Weapons() const = 0;
    virtual const OrderedDictionary<TomeId, ITomeModel*>& Tomes() const = 0;

    virtual bool IsWeaponReadyToEvolve(WeaponId weaponId) const = 0;
    /// The weapons open to this hero that the tome can evolve.
    virtual std::vector<WeaponId> GetPossibleEvolutionCombinations(TomeId tomeId) const = 0;

    /// Throws for a weapon without tuning.
    IWeaponModel& Weapon(WeaponId weaponId) const { return *Weapons().GetValue(weaponId); }
    ITomeModel& Tome(TomeId tomeId) const { return *Tomes().GetValue(tomeId); }
};

} // namespace brackwold
