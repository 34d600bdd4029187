/*
 * Looks up quests by id and works out kill targets that grow with the chapter.
 */
#include "game/meta/quests/quest_config.h"

#include "base/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

// Null if the id is unknown. The pointer leads into Quests, so it lasts only while that vector is
// unchanged.
const QuestData* QuestSetConfig::FindQuest(int id) const {
    const auto found = std::ranges::find(Quests, id, &QuestData::Id);
    return found == Quests.end() ? nullptr : &*found;
}

// The factor applies before rounding. With 100 to 500, growth -0.1 and rounding 10, chapter 3
// gives 172.5, floored to 172 and rounded to 170; with factor 3 it is 517 and then 520, not 510.
int KillTarget::At(int chapter, int factor) const {
    const double shortfall = std::exp(static_cast<double>(GrowthFactor * static_cast<float>(chapter - 1)));
    const double kills = std::floor((MaxValue - shortfall * (MaxValue - MinValue)) * factor);
    return RoundingSize * RoundToInt(kills / RoundingSize);
}

} // namespace brackwold
