#pragma once

#include "base/reactive/reactive_property.h"

#include <cstdint>

namespace brackwold {

/// The badge of the main screen's shop button: how many things the shop gives now without money, and whether a
/// free reward of the day waits.
class IShopButtonModel {
public:
    virtual ~IShopButtonModel() = default;

    virtual const ReactiveProperty<bool>& NotificationVisible() const = 0;
    virtual const ReactiveProperty<bool>& FreeIndicatorVisible() const = 0;
    /// From 0 to 99.
    virtual const ReactiveProperty<std::int64_t>& NotificationCount() const = 0;
    /// Hides the badge until the count changes.
    virtual void DismissNotification() = 0;
};

} // namespace brackwold
