#pragma once

#include "game/meta/talents/talent_data.h"

namespace brackwold {

class IRandom;
struct TalentConfig;

using TalentList = std::vector<const TalentData*>;

/// The talents of one roll.
inline constexpr int TalentSelectionOptions = 3;

/// Draws talents by weight: first a rarity, then a talent of it.
struct TalentDraw {
    const TalentConfig& Config;
    IRandom& Random;

    /// Those that can be drawn. There must be at least one.
    TalentList Available;

    /// The reshuffles so far.
    int RollNumber = 0;

    /// These avoid the talents that are shown already, unless the rarity has no others.
    const TalentData& Any(const TalentList& shown = {}) const;
    const TalentData& OfRarity(TalentRarity rarity, const TalentList& shown) const;

    /// The first of the highest rarity in a roll's worth of draws.
    const TalentData& BestOfRoll() const;
};

/// Each once, from the lowest.
std::vector<TalentRarity> RaritiesOf(const TalentList& talents);

} // namespace brackwold
