#pragma once

#include "game/meta/equipment/equipment_rarity.h"
#include "game/powerups/effect_data.h"

#include <string>
#include <vector>

namespace brackwold {

struct EquipmentMainEffectData {
    brackwold::StatType StatType{};
    StatModType OperationType{};
};

/// An effect that an item has from a rarity upwards.
struct EquipmentRarityEffectData {
    EquipmentRarity Rarity{};
    brackwold::EffectData EffectData;
};

/// One kind of item that the hero can wear.
struct EquipmentData {
    std::string NameKey;
    EquipmentMainEffectData MainEffect;
    std::vector<EquipmentRarityEffectData> RarityEffects;
};

/// The bonus for wearing enough items of one set.
struct EquipmentSetData {
    std::string NameKey;
    brackwold::EffectData EffectData;
};

} // namespace brackwold
