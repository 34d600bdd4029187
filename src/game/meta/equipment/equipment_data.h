#pragma once

#include "base/records/record.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/equipment/equipment_set_id.h"
#include "game/meta/equipment/equipment_type.h"
#include "game/powerups/effect_data.h"

#include <string>
#include <vector>

namespace brackwold {

/// What the main effect of a slot's items is worth at one rarity.
struct EquipmentMainEffectValue {
    EquipmentRarity Rarity{};
    float BaseValue = 0;
    float IncreasePerLevel = 0;
    RECORD(EquipmentMainEffectValue, Rarity, BaseValue, IncreasePerLevel);
};

/// The main effect that every item of one slot has.
struct EquipmentMainEffectData {
    brackwold::StatType StatType{};
    StatModType OperationType{};
    std::vector<EquipmentMainEffectValue> ValuesPerRarity;
    RECORD(EquipmentMainEffectData, StatType, OperationType, ValuesPerRarity);

    /// The row of that rarity, or the first row when there is none.
    const EquipmentMainEffectValue& ValueOf(EquipmentRarity rarity) const;
};

/// An effect that an item has from a rarity upwards.
struct EquipmentRarityEffectData {
    EquipmentRarity Rarity{};
    brackwold::EffectData EffectData;
    RECORD(EquipmentRarityEffectData, Rarity, EffectData);
};

/// One kind of item that the hero can wear.
struct EquipmentData {
    int Id = 0;
    EquipmentType Type{};
    EquipmentSetId SetId{};
    std::string NameKey;
    std::string Icon;
    std::vector<EquipmentRarityEffectData> RarityEffects;
    /// Not tuned per item: `EquipmentConfig::ItemWithMainEffect` fills it in from its slot's.
    EquipmentMainEffectData MainEffect;
    RECORD(EquipmentData, Id, Type, SetId, NameKey, Icon, RarityEffects);
};

/// What one step of a slot's level costs.
struct EquipmentCostData {
    int Coins = 0;
    int Scrolls = 0;
    RECORD(EquipmentCostData, Coins, Scrolls);
};

/// The bonus for wearing enough items of one set.
struct EquipmentSetData {
    EquipmentSetId Id{};
    std::string NameKey;
    brackwold::EffectData EffectData;
    RECORD(EquipmentSetData, Id, NameKey, EffectData);
};

} // namespace brackwold
