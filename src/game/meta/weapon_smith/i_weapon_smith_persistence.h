#pragma once

#include "base/time/date_only.h"

#include <optional>
#include <vector>

namespace brackwold {

enum class WeaponId;

/// What the savegame holds of the forge.
class IWeaponSmithPersistence {
public:
    virtual ~IWeaponSmithPersistence() = default;

    /// Empty while the card on offer is the joker.
    virtual std::optional<WeaponId> CurrentOfferWeapon() const = 0;
    /// The catalogue ids of the forge's offers bought on that day.
    virtual std::vector<int> GetOffersBoughtToday(DateOnly day) const = 0;
};

} // namespace brackwold
