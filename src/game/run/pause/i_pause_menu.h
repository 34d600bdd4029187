#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The run's pause menu, as others see it.
class IPauseMenu {
public:
    virtual ~IPauseMenu() = default;

    virtual const ReactiveProperty<bool>& IsVisible() const = 0;
};

} // namespace brackwold
