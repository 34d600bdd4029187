#pragma once

#include "base/reactive/reactive_property.h"

#include <optional>

namespace brackwold {

enum class WeaponId;

/// The arena's events, as far as the server's time has come.
class IArenaSchedule {
public:
    virtual ~IArenaSchedule() = default;

    /// That of the latest event which has begun, even if it is over. Empty before the first.
    virtual const ReactiveProperty<std::optional<WeaponId>>& LatestFeaturedWeapon() const = 0;
};

} // namespace brackwold
