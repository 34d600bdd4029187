#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/random/random.h"
#include "base/records/record.h"
#include "base/time/date_only.h"

namespace brackwold {

/// The "Talents" section of a savegame.
struct TalentsSavegame {
    static constexpr const char* SectionKey = "Talents";
    static constexpr int NoLegacyLevel = -1;

    /// Levels by talent id.
    OrderedDictionary<int, int> Talents;
    OrderedDictionary<int, DateOnly> OfferLastBought;
    DateOnly LastOfferPopUp;
    bool FreeReset = false;

    /// The total level of an old savegame that has yet to be turned into talents.
    int LegacyLevel = NoLegacyLevel;
    bool LegacyReset = false;
    bool ResetAvailable = true;

    /// As of the last pick, or of the last reshuffle paid for since, so that a restart shows the same roll again.
    brackwold::Random Random{0};
    int TalentRolls = 0;
    /// The reshuffles paid for in the purchase that waits for its pick: a restart goes on with that roll.
    int Reshuffles = 0;

    RECORD(TalentsSavegame, Talents, OfferLastBought, LastOfferPopUp, FreeReset, LegacyLevel, LegacyReset,
           ResetAvailable, Random, TalentRolls, Reshuffles);

    static TalentsSavegame Create();
};

} // namespace brackwold
