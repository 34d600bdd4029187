#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/math/color.h"
#include "engine/render/sprite_ref.h"
#include "game/meta/equipment/equipment_data.h"

#include <span>
#include <string>
#include <vector>

namespace brackwold {

/// How far items of one rarity can be levelled, and how the shop dresses an offer of that rarity.
struct EquipmentRarityMapping {
    EquipmentRarity Rarity{};
    int LevelCap = 0;
    SpriteRef OfferFrame;
    Color OfferParticleColor{1, 1, 1, 1};
    RECORD(EquipmentRarityMapping, Rarity, LevelCap, OfferFrame, OfferParticleColor);
};

/// A gem price of the blacksmith by the rarity of the items traded.
struct EquipmentRarityBonusData {
    brackwold::EquipmentRarity EquipmentRarity{};
    int Bonus = 0;
    RECORD(EquipmentRarityBonusData, EquipmentRarity, Bonus);
};

/// What the blacksmith's exchange takes.
struct EquipmentBlacksmithSettings {
    EquipmentRarity MaximumExchangeAllowedRarity{};
    /// One price for every rarity up to the highest allowed.
    std::vector<EquipmentRarityBonusData> ExchangeCostPerRarity;
    RECORD(EquipmentBlacksmithSettings, MaximumExchangeAllowedRarity, ExchangeCostPerRarity);
};

/// The items, their slots' main effects, the sets, the rarities and what levels cost.
struct EquipmentConfig {
    static constexpr int FullSetCount = 4;

    /// Savegames hold the ids.
    std::vector<EquipmentData> Items;
    OrderedDictionary<EquipmentType, EquipmentMainEffectData> MainEffects;
    std::vector<EquipmentSetData> Sets;
    std::vector<EquipmentRarityMapping> Rarities;
    /// Entry k is the step from level k + 1 to k + 2; levels past the table repeat its last entry.
    std::vector<EquipmentCostData> UpgradeCostPerLevel;
    EquipmentBlacksmithSettings BlacksmithSettings;
    RECORD(EquipmentConfig, Items, MainEffects, Sets, Rarities, UpgradeCostPerLevel, BlacksmithSettings);

    /// Null for an id that is not configured.
    const EquipmentData* FindItem(int id) const;
    /// The item as it is worn and shown: its tuning with its slot's main effect, which items do not tune. Throws for
    /// an id that is not configured.
    EquipmentData ItemWithMainEffect(int id) const;
    /// Null for `None` and for a set that is not configured.
    const EquipmentSetData* FindSet(EquipmentSetId id) const;
    /// The set of which at least `FullSetCount` pieces are worn, or null. Pieces of `None` belong to no set.
    const EquipmentSetData* FindActiveSet(std::span<const EquipmentSetId> worn) const;
    /// Zero for a rarity that is not configured.
    int GetLevelCap(EquipmentRarity rarity) const;
    /// The card and the colour of the sparkles of a shop offer of that rarity. Throw for a rarity that is not
    /// configured.
    const SpriteRef& GetOfferFrame(EquipmentRarity rarity) const;
    Color GetOfferParticleColor(EquipmentRarity rarity) const;
    /// The cost of the step from that level.
    EquipmentCostData GetUpgradeCost(int level) const;

    /// What is missing or contradictory, one line each; empty when the content is whole.
    std::vector<std::string> Problems() const;
};

using IEquipmentConfig = EquipmentConfig;

} // namespace brackwold
