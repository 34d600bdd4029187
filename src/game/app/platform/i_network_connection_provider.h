#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// Whether the backend can be reached.
class INetworkConnectionProvider {
public:
    virtual ~INetworkConnectionProvider() = default;

    virtual const ReactiveProperty<bool>& IsConnected() const = 0;
};

} // namespace brackwold
