#pragma once

#include "base/records/record.h"
#include "game/run/pickups/enemy_drop_item_type.h"

#include <vector>

namespace brackwold {

class IRandom;

struct EnemyDropWeightData {
    EnemyDropItemType ItemType{};
    int Weight = 1;
    RECORD(EnemyDropWeightData, ItemType, Weight);
};

struct EnemyDropData {
    EnemyDropItemType ItemType{};
    int Amount = 1;
    RECORD(EnemyDropData, ItemType, Amount);
};

/// What a dying enemy leaves: all of the guaranteed drops, and one of the random ones.
struct EnemyDropRateSettings {
    std::vector<EnemyDropWeightData> RandomDropWeights;
    std::vector<EnemyDropData> GuaranteedDrop;
    RECORD(EnemyDropRateSettings, RandomDropWeights, GuaranteedDrop);

    static const EnemyDropRateSettings& Empty();

    /// Null when there are no candidates.
    const EnemyDropWeightData* TryGetRandomDrop(IRandom& random) const;
};

} // namespace brackwold
