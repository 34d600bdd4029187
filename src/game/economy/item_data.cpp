/*
 * Derives names and categories from an item's keys. Name is more than a log text: ItemCatalog
 * indexes by it and matches tuning keys against it, so changing its form breaks lookups by key.
 * The display names come from translated terms instead, and the two conversions at the end sort
 * custom item types by rarity and by reward target.
 */
#include "game/economy/item_data.h"

#include "base/format/format_text.h"
#include "game/localisation/script_localization.h"
#include "game/meta/rewards/reward_target_type.h"

#include <stdexcept>

namespace brackwold {

// Two items with the same name count as the same item. Keys that the type does not use are
// ignored, so a leftover HeroId on a currency makes no difference.
std::string Item::Name() const {
    const auto named = [this](const auto& key) { return fmt::format("{}/{}", ItemType, key); };
    // The field hides the enum of the same name here, but a name before `::` is looked up among
    // types and namespaces only, so the case labels still find the enum.
    switch (ItemType) {
    case ItemType::Currencies: return named(CurrencyType);
    case ItemType::DiscountedEnergy: return named(DiscountedEnergyType);
    case ItemType::Tomes: return named(TomeId);
    case ItemType::Weapons:
    case ItemType::WeaponCards: return named(WeaponId);
    case ItemType::Equipment: return named(fmt::format("{}/{}", EquipmentId, EquipmentRarity));
    case ItemType::Other: return named(CustomItemType);
    case ItemType::Heroes: return named(HeroId);
    case ItemType::Jewels: return named(JewelType);
    case ItemType::HeroShards:
        // A concrete shard needs its hero to be unique, as in "HeroShards/HeroShardConcrete/Monk".
        // The other kinds stand for no particular hero and end after the kind.
        return HeroShardsType == HeroShardsType::HeroShardConcrete ? named(fmt::format("{}/{}", HeroShardsType, HeroId))
                                                                   : named(HeroShardsType);
    }
    throw std::out_of_range(fmt::format("Item Type not set - {}", ItemType));
}

std::string ItemData::LocalizedName() const {
    return SubjectTerm.empty() ? Translate(NameTerm) : FormatText(Translate(NameTerm), Translate(SubjectTerm));
}

std::string ItemData::CountedName(double count) const {
    // The count picks the form of the name only; the subject is translated without it.
    const std::string name = TranslateCounted(NameTerm, count);
    return SubjectTerm.empty() ? name : FormatText(name, Translate(SubjectTerm));
}

// Single pieces and sets share the rarities up to Legendary, while Ascended and Mythic come from
// sets alone.
EquipmentRarity ToEquipmentRarity(CustomItemType type) {
    using enum CustomItemType;
    switch (type) {
    case CommonEquipment: return EquipmentRarity::Common;
    case GreatEquipment: return EquipmentRarity::Great;
    case RareEquipment:
    case SetRare: return EquipmentRarity::Rare;
    case EpicEquipment:
    case SetEpic: return EquipmentRarity::Epic;
    case LegendaryEquipment:
    case SetLegendary: return EquipmentRarity::Legendary;
    case SetAscended: return EquipmentRarity::Ascended;
    case SetMythic: return EquipmentRarity::Mythic;
    default: throw std::invalid_argument("Invalid CustomItemType");
    }
}

RewardTargetType ToRewardTargetType(CustomItemType type) {
    using enum CustomItemType;
    // Both ends are included, so the ranges below depend on the order in which CustomItemType
    // declares its values. A value inserted between two ends becomes equipment without any change
    // here.
    const auto isBetween = [type](CustomItemType first, CustomItemType last) { return type >= first && type <= last; };
    if (type == ScalableHeroOrbs)
        return RewardTargetType::Heroes;
    const bool isForEquipment = isBetween(RandomScroll, LegendaryEquipment) || isBetween(SetEpic, SetRare) ||
                                isBetween(SetAscended, SetMythic) || isBetween(RandomEpicArmor, RandomEpicAmulet) ||
                                type == DailyScrollType || type == ScalableRandomScroll;
    return isForEquipment ? RewardTargetType::Equipment : RewardTargetType::None;
}

} // namespace brackwold
