#pragma once

#include "base/reactive/reactive_property.h"
#include "game/powerups/power_up_data.h"

namespace brackwold {

/// A weapon or a tome in a run. Its level is an index into its upgrade levels, or NotPicked.
class IPowerUpModel {
public:
    static constexpr int NotPicked = -1;

    virtual ~IPowerUpModel() = default;

    virtual const PowerUpData& Data() const = 0;
    virtual const ReactiveProperty<int>& Level() const = 0;
    /// Does nothing at the last level.
    virtual void Upgrade() = 0;
    virtual void MaxOut() = 0;
    virtual void Disable() = 0;
    /// Whether the armory has unlocked it.
    virtual bool IsUnlocked() const = 0;
    /// What picking it next would bring; at the last level, what that level brought.
    virtual std::string GetLocalizedDescription() const = 0;

    const std::vector<UpgradeLevel>& UpgradeLevels() const { return Data().UpgradeLevels; }
    bool IsActive() const { return Level().Value() > NotPicked; }
    bool IsMaxLevel() const { return Level().Value() >= Data().LastLevel(); }
};

} // namespace brackwold
