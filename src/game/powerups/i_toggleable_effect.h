#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// A group of modifiers that are 0 until they are switched on together.
class IToggleableEffect {
public:
    virtual ~IToggleableEffect() = default;

    /// Its subscribers hear of a switch while the stats still have their old values.
    virtual const ReactiveProperty<bool>& Enabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

} // namespace brackwold
