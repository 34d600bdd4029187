#pragma once

#include "game/economy/currency_type.h"
#include "game/economy/custom_item_type.h"

#include <array>
#include <optional>
#include <string>

namespace brackwold {

enum class EquipmentType;
enum class RewardTargetType;

/// Random scrolls are dealt in this order.
inline constexpr std::array ScrollCurrencies{CurrencyType::EquipmentScrollsAmulet, CurrencyType::EquipmentScrollsArmor,
                                             CurrencyType::EquipmentScrollsBoots,  CurrencyType::EquipmentScrollsGloves,
                                             CurrencyType::EquipmentScrollsHelmet, CurrencyType::EquipmentScrollsRing};
inline constexpr std::array PotionCurrencies{CurrencyType::PotionD, CurrencyType::PotionF, CurrencyType::PotionE,
                                             CurrencyType::PotionC, CurrencyType::PotionB, CurrencyType::PotionA};

bool IsScroll(CurrencyType currency);
bool IsPotion(CurrencyType currency);
/// The placeholder for a reward of this currency that grows with the player's progress.
std::optional<CustomItemType> ToScalableItem(CurrencyType currency);

RewardTargetType ToRewardTargetType(CurrencyType currency);
/// The rich-text tag of its icon.
std::string ToInLineIcon(CurrencyType currency);
std::string ToCurrencyNameTerm(CurrencyType currency);
std::string ToCurrencyName(CurrencyType currency);
/// The name as it follows that count, as in "1 Coin" and "5 Boss Tickets".
std::string ToCurrencyName(CurrencyType currency, double count);
/// The slot that a scroll upgrades. Throws for any other currency.
EquipmentType ToEquipmentType(CurrencyType currency);
std::string ToEquipmentTypeName(EquipmentType equipmentType);

} // namespace brackwold
