#pragma once

#include "engine/render/sprite_ref.h"
#include "game/economy/currency_type.h"
#include "game/economy/custom_item_type.h"
#include "game/economy/item_type.h"
#include "game/meta/energy/discounted_energy_type.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/heroes/hero_shards_type.h"
#include "game/meta/jewels/jewel_type.h"
#include "game/powerups/tome_id.h"
#include "game/powerups/weapon_id.h"
#include "game/run/player/hero_id.h"

#include <string>

namespace brackwold {

enum class RewardTargetType;

/// What an item is: a type, and the one or two further keys that mean something for that type.
struct Item {
    brackwold::ItemType ItemType{};
    brackwold::CurrencyType CurrencyType{};
    brackwold::TomeId TomeId{};
    brackwold::WeaponId WeaponId{};
    brackwold::DiscountedEnergyType DiscountedEnergyType{};
    int EquipmentId = 0;
    brackwold::EquipmentRarity EquipmentRarity{};
    brackwold::HeroShardsType HeroShardsType{};
    brackwold::HeroId HeroId{};
    brackwold::JewelType JewelType{};
    brackwold::CustomItemType CustomItemType{};

    bool Is(brackwold::CurrencyType currency) const {
        return ItemType == brackwold::ItemType::Currencies && CurrencyType == currency;
    }
    bool Is(brackwold::CustomItemType custom) const {
        return ItemType == brackwold::ItemType::Other && CustomItemType == custom;
    }

    /// For logs, as in "Currencies/Coins" or "Equipment/3/Epic".
    std::string Name() const;
};

/// One entry of the catalogue.
struct ItemData {
    int Id = 0;
    brackwold::Item Item;
    SpriteRef Icon;
    std::string NameTerm;
    /// Fills the placeholder of the name, as the weapon does in "{0} Card". Most names have none.
    std::string SubjectTerm;

    /// What the player reads, in the current language.
    std::string LocalizedName() const;
    /// The name as it follows a count, as in "5 Boss Tickets".
    std::string CountedName(double count) const;
};

/// Throws unless the item stands for equipment of one rarity.
EquipmentRarity ToEquipmentRarity(CustomItemType type);
RewardTargetType ToRewardTargetType(CustomItemType type);

} // namespace brackwold
