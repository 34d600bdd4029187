#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The health that the boss has left, from 0 to 1. The boss sets it and the HUD shows it.
class IBossHealthModel final {
public:
    ReactiveProperty<float>& Fraction() { return _fraction; }

private:
    ReactiveProperty<float> _fraction{1};
};

} // namespace brackwold
