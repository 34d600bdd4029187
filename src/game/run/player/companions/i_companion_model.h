#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/app/stats/i_stat.h"
#include "game/powerups/stat_type.h"

namespace brackwold {

class IStatProvider {
public:
    virtual ~IStatProvider() = default;

    virtual const OrderedDictionary<StatType, const IStatValue*>& Stats() const = 0;
};

/// The numbers of an ally that walks beside the hero. Its stats include `WeaponCooldown` and `CharacterMovementSpeed`.
class ICompanionModel : public IStatProvider {
public:
    /// Seconds between two attacks.
    float AttackCooldown() const { return std::max(ValueOf(StatType::WeaponCooldown), 0.0f); }
    /// Units a second.
    float MovementSpeed() const { return ValueOf(StatType::CharacterMovementSpeed); }
    /// Throws for a stat that the companion lacks.
    float ValueOf(StatType type) const { return static_cast<float>(Stats().GetValue(type)->Value()); }
};

} // namespace brackwold
