#pragma once

#include <optional>

namespace brackwold {

enum class WeaponId;

/// What the savegame holds of the forge.
class IWeaponSmithPersistence {
public:
    virtual ~IWeaponSmithPersistence() = default;

    /// Empty while the card on offer is the joker.
    virtual std::optional<WeaponId> CurrentOfferWeapon() const = 0;
};

} // namespace brackwold
