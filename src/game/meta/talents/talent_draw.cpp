/*
 * Draws talents at random by weight, first the rarity and then a talent within it. The rarity is
 * chosen among those still available, but weighted by the whole config.
 */
#include "game/meta/talents/talent_draw.h"

#include "base/collections/sequences.h"
#include "base/random/i_random.h"
#include "game/meta/talents/talent_config.h"

#include <algorithm>

namespace brackwold {

const TalentData& TalentDraw::Any(const TalentList& shown) const {
    const auto weightOf = [this](TalentRarity rarity) { return Config.TotalRarityWeight(rarity, RollNumber); };
    return OfRarity(Random.PickWeighted(RaritiesOf(Available), weightOf), shown);
}

const TalentData& TalentDraw::OfRarity(TalentRarity rarity, const TalentList& shown) const {
    TalentList candidates = Available;
    std::erase_if(candidates, [rarity](const TalentData* talent) { return talent->Rarity != rarity; });
    TalentList fresh = candidates;
    std::erase_if(fresh, [&](const TalentData* talent) { return Contains(shown, talent); });
    // Once the shown talents use up the rarity, one of them is drawn again. The rarity itself must
    // occur among the available talents.
    return *Random.PickWeighted(fresh.empty() ? candidates : fresh,
                                [this](const TalentData* talent) { return talent->WeightAt(RollNumber); });
}

const TalentData& TalentDraw::BestOfRoll() const {
    TalentList roll;
    // These draws ignore each other, so one talent can come up twice. Of Rare, Epic, Epic the
    // second draw wins.
    for (int slot = 0; slot < TalentSelectionOptions; ++slot)
        roll.push_back(&Any());
    return **std::ranges::max_element(roll, {}, &TalentData::Rarity);
}

std::vector<TalentRarity> RaritiesOf(const TalentList& talents) {
    std::vector<TalentRarity> rarities;
    // Following the enum's order keeps the result ascending, which ShowChances relies on.
    for (const TalentRarity rarity : EnumValues<TalentRarity>()) {
        if (std::ranges::count(talents, rarity, &TalentData::Rarity) > 0)
            rarities.push_back(rarity);
    }
    return rarities;
}

} // namespace brackwold
