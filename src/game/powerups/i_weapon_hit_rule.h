#pragma once

#include "game/powerups/weapon_id.h"

namespace brackwold {

/// What a weapon adds to the damage of its own aimed blows, beyond its stats. A weapon whose skills change that binds
/// one in its installer; the enemies' damage rules ask every bound rule about each blow of the weapons it names.
class IWeaponHitRule {
public:
    virtual ~IWeaponHitRule() = default;

    /// Whether blows of this weapon follow the rule.
    virtual bool AppliesTo(WeaponId weapon) const = 0;
    /// The multiplier of a blow that was rolled critical, given what the roll gave (2 or 4).
    virtual float CriticalMultiplier(float rolled) const { return rolled; }
    /// A factor on blows against elites and bosses, on top of the hero's own.
    virtual float EliteFactor() const { return 1; }
};

} // namespace brackwold
