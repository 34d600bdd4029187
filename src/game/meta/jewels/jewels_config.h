#pragma once

#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/jewels/i_jewels_model.h"

#include <string>
#include <vector>

namespace brackwold {

/// The kinds of jewel and the sockets that worn items have.
struct JewelsConfig {
    static constexpr int MaxJewelLevel = 10;
    static constexpr int MaxJewelBulkMergeLevel = 5;
    static constexpr int ImageLevelForBulkMerge = 3;

    /// Every slot has one socket of each, in this order.
    std::vector<EquipmentRarity> SlotRarities;
    std::vector<JewelData> Jewels;
    /// The chance that a jewel from a chest is of a unique kind.
    float SpecialChance = 0;
    SpriteRef BulkMergeAllSprite;
    float BulkMergeAllSpriteScaling = 1;
    RECORD(JewelsConfig, SlotRarities, Jewels, SpecialChance, BulkMergeAllSprite, BulkMergeAllSpriteScaling);

    /// Null for a kind that is not configured.
    const JewelData* Find(JewelType type) const;

    /// What is missing or contradictory, one line each; empty when the content is whole.
    std::vector<std::string> Problems() const;
};

using IJewelsConfig = JewelsConfig;

} // namespace brackwold
