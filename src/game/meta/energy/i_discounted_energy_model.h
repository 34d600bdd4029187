#pragma once

#include "base/reactive/reactive_property.h"
#include "game/meta/energy/discounted_energy_type.h"

#include <cstdint>

namespace brackwold {

/// The time during which chapters cost the discounted price. Players know it as unlimited energy.
class IDiscountedEnergyModel {
public:
    virtual ~IDiscountedEnergyModel() = default;

    /// Extends the time that is left, and grants a full bar of energy.
    virtual void AddSeconds(std::int64_t seconds) = 0;
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
};

std::int64_t ToSeconds(DiscountedEnergyType type);

} // namespace brackwold
