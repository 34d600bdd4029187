/*
 * Finds how many rewards a chest roll gives.
 */
#include "game/run/pickups/enemy_drop_config.h"

#include "base/collections/sequences.h"

namespace brackwold {

int EnemyDropConfig::ChestAmountFor(int roll) const {
    // With bounds 10 and 40, a roll of 9 takes the first, 10 the second, and 40 the default. The
    // default's -1 sorts first but matches no roll from 0 up.
    for (const ChestPickUpMapping& mapping : SortedBy(ChestPickUpMappings, &ChestPickUpMapping::ChancePerCent)) {
        if (roll < mapping.ChancePerCent)
            return mapping.Amount;
    }
    for (const ChestPickUpMapping& mapping : ChestPickUpMappings) {
        if (mapping.ChancePerCent == ChestPickUpMapping::Default)
            return mapping.Amount;
    }
    throw std::out_of_range("The chests have no default amount");
}

} // namespace brackwold
