#pragma once

#include "base/math/color.h"

#include <optional>
#include <string>

namespace brackwold {

struct EnemyDamagedEvent;

struct DamageNumber {
    /// The damage that the number says, which a later hit close by adds to; 0 for one that takes no more.
    float Damage = 0;
    Color TextColor;
    /// After the number: "!" for a critical hit.
    std::string Suffix;
    /// In place of the number, for a hit that kills whatever the damage.
    std::string Fixed;

    bool CanAdd(const DamageNumber& other) const {
        return Fixed.empty() && other.Fixed.empty() && TextColor == other.TextColor && Suffix == other.Suffix;
    }
    std::string Text() const;
};

/// How a hit reads. There is none for a hit without damage, nor for a plain one in performance mode.
std::optional<DamageNumber> DescribeDamage(const EnemyDamagedEvent& hit, bool isPerformanceMode);

} // namespace brackwold
