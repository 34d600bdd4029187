#pragma once

#include "base/reactive/reactive_property.h"

#include <optional>
#include <string>

namespace brackwold {

/// The device's push-messaging token, once the player has signed in and the platform has handed one out.
class IPushMessagingService {
public:
    virtual ~IPushMessagingService() = default;

    virtual const ReactiveProperty<std::optional<std::string>>& PushToken() const = 0;
};

} // namespace brackwold
