/*
 * Answers the bulk merge's questions by walking the inventory anew on each call, keeping nothing
 * in between. The levels come from fresh counts, but the list of kinds reads the CanBulkMerge
 * flags that JewelMergeModel sets, so it is only as recent as their last recalculation.
 */
#include "game/meta/jewels/merge/jewel_merge_utils.h"

#include "game/meta/jewels/jewels_config.h"

namespace brackwold::JewelMergeUtils {

std::map<JewelType, std::map<int, JewelLevelCount>> GetJewelsLevelsCountByType(const IJewelsModel& jewels) {
    std::map<JewelType, std::map<int, JewelLevelCount>> counts;
    for (const auto& [id, jewel] : jewels.Inventory()) {
        // The first jewel of a kind and level creates its entry with both counts at zero.
        JewelLevelCount& count = counts[jewel->JewelType()][jewel->Level().Value()];
        ++count.Owned;
        count.Unequipped += jewel->IsEquipped().Value() ? 0 : 1;
    }
    return counts;
}

std::set<int> GetLevelsAvailableForBulkMerge(JewelType type, bool allTypes, const IJewelsModel& jewels,
                                             int mergeAmount) {
    std::set<int> levels;
    for (const auto& [kind, byLevel] : GetJewelsLevelsCountByType(jewels)) {
        if (!allTypes && kind != type)
            continue;
        for (const auto& [level, count] : byLevel) {
            if (level <= JewelsConfig::MaxJewelBulkMergeLevel && count.Unequipped >= mergeAmount)
                levels.insert(level);
        }
    }
    return levels;
}

std::vector<const JewelData*> GetJewelDataAvailableForBulkMergeOrdered(const IJewelsModel& jewels) {
    // Keyed by kind, so emplace keeps the first jewel's data and ignores later ones, and the
    // result comes out sorted.
    std::map<JewelType, const JewelData*> available;
    for (const auto& [id, jewel] : jewels.Inventory()) {
        if (jewel->CanBulkMerge().Value() && jewel->Level().Value() <= JewelsConfig::MaxJewelBulkMergeLevel)
            available.emplace(jewel->JewelType(), &jewel->Data());
    }
    std::vector<const JewelData*> ordered;
    ordered.reserve(available.size());
    for (const auto& [type, data] : available)
        ordered.push_back(data);
    return ordered;
}

} // namespace brackwold::JewelMergeUtils
