#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// Whether the player gets the rewards of ads without watching them.
class INoAdsModel {
public:
    virtual ~INoAdsModel() = default;

    virtual const ReactiveProperty<bool>& NoAdsActive() const = 0;
};

} // namespace brackwold
