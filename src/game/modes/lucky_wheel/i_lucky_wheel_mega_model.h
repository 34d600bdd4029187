#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The mega lucky wheel event.
class ILuckyWheelMegaModel {
public:
    virtual ~ILuckyWheelMegaModel() = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
};

} // namespace brackwold
