#pragma once

#include "base/math/color.h"

#include <optional>
#include <string>

namespace brackwold {

struct EnemyDamagedEvent;

struct DamageNumber {
    std::string Text;
    Color TextColor;
};

/// How a hit reads. There is none for a hit without damage, nor for a plain one in performance mode.
std::optional<DamageNumber> DescribeDamage(const EnemyDamagedEvent& hit, bool isPerformanceMode);

} // namespace brackwold
