#pragma once

#include "game/meta/jewels/i_jewels_model.h"

#include <map>
#include <set>

namespace brackwold {

/// How many jewels of one kind and level there are, and how many of them are not worn.
struct JewelLevelCount {
    int Owned = 0;
    int Unequipped = 0;
};

/// The questions that the bulk merge's panel asks of the inventory.
namespace JewelMergeUtils {

/// Only kinds and levels that are owned have entries.
std::map<JewelType, std::map<int, JewelLevelCount>> GetJewelsLevelsCountByType(const IJewelsModel& jewels);

/// The levels up to the bulk merge's at which the kind, or any kind, has enough unworn jewels to merge.
std::set<int> GetLevelsAvailableForBulkMerge(JewelType type, bool allTypes, const IJewelsModel& jewels,
                                             int mergeAmount);

/// Each kind that has a jewel to bulk merge, once, in the order of the kinds.
std::vector<const JewelData*> GetJewelDataAvailableForBulkMergeOrdered(const IJewelsModel& jewels);

} // namespace JewelMergeUtils

} // namespace brackwold
