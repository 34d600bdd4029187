#pragma once

#include <cstdint>
#include <string>

namespace brackwold {

enum class WeaponId;
struct ItemData;

namespace Formatter {

struct ItemTexts {
    std::string Name;
    /// Mostly the amount.
    std::string Description;
};

/// Throws for tomes and weapons, which are never shown as rewards.
ItemTexts GetItemDtoNameAndDescription(const ItemData& data, std::int64_t amount);
/// Throws for an item without one.
std::string GetItemInlineIcon(const ItemData& data);
std::string WeaponTokenName(WeaponId weaponId);
/// As it follows that count: "3 Katana Cards".
std::string WeaponTokenName(WeaponId weaponId, double count);

} // namespace Formatter

} // namespace brackwold
