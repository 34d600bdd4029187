#pragma once

#include <vector>

namespace brackwold {

enum class WeaponId;

/// The weapons whose forge the arena opens.
class IWeaponsmithUnlockedProvider {
public:
    virtual ~IWeaponsmithUnlockedProvider() = default;
    virtual const std::vector<WeaponId>& UnlockedWeapons() const = 0;
};

} // namespace brackwold
