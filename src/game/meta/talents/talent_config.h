#pragma once

#include "game/meta/talents/talent_data.h"
#include "game/run/player/heroes/hero_config.h"

namespace brackwold {

/// A talent that is sure to come first in the first roll of one purchase, counted from 1.
struct TalentSelectionDataWithLevel {
    int Level = 0;
    int TalentId = 0;

    RECORD(TalentSelectionDataWithLevel, Level, TalentId);
};

/// One step of the fixed path along which old savegames bought their talents.
struct LegacyTalentUnlockPathData {
    int TalentId = 0;
    float IncreasePerLevel = 0;

    RECORD(LegacyTalentUnlockPathData, TalentId, IncreasePerLevel);
};

/// What one talent offer grants of one talent.
struct TalentOfferData {
    int Talent = 0;
    int Levels = 1;
    RECORD(TalentOfferData, Talent, Levels);
};

/// The talents that a talent offer of the catalogue grants, in order.
struct OfferDataByOffer {
    int OfferId = 0;
    std::vector<TalentOfferData> Talents;
    RECORD(OfferDataByOffer, OfferId, Talents);
};

/// How many days a re-roll offer rests once bought.
struct RerollOfferRefresh {
    int OfferId = 0;
    int Days = 0;
    RECORD(RerollOfferRefresh, OfferId, Days);
};

/// What each talent offer grants.
struct TalentsOfferConfig {
    std::vector<OfferDataByOffer> OfferData;
    RECORD(TalentsOfferConfig, OfferData);

    /// Throws for an offer that has no entry.
    const std::vector<TalentOfferData>& TalentsForOffer(int offerId) const;
};

using ITalentsOfferConfig = TalentsOfferConfig;

/// The talents, what they cost and how they are rolled.
struct TalentConfig {
    std::vector<TalentData> Talents;

    /// Coins, by the total level before the purchase.
    HeroCostRule Prices;

    /// The highest total level. The talents must have room for it.
    int MaxTalentLevel = 0;
    int MaxTalentReshuffles = 0;

    /// Gems. Each further reshuffle of a purchase costs this much more.
    int TalentReshuffleGemCost = 0;
    int ResetTalentsPrice = 0;
    std::vector<TalentSelectionDataWithLevel> TalentRiggedSelection;
    std::vector<std::string> ChancesPerRollValue;

    /// Whether the rare decoy of a spin comes just after the result, in place of just before it.
    bool FakeIsAfter = false;

    /// The total level at which reshuffling is taught, and the ids of that lesson's three rolls.
    int TalentReRollTutorialLevelTrigger = 0;
    std::vector<std::vector<int>> TutorialTalentsList;
    std::vector<LegacyTalentUnlockPathData> LegacyTalentBalancing;
    std::vector<int> FixedLevelOnMigrationTalents;
    brackwold::TalentsOfferConfig TalentsOfferConfig;
    /// Below this total level the starter offer comes before the daily rotation.
    int LevelToIncludeAllTalentsOffersInRotation = 0;
    std::vector<RerollOfferRefresh> RerollOffersRefreshInDays;

    RECORD(TalentConfig, Talents, Prices, MaxTalentLevel, MaxTalentReshuffles, TalentReshuffleGemCost,
           ResetTalentsPrice, TalentRiggedSelection, ChancesPerRollValue, FakeIsAfter, TalentReRollTutorialLevelTrigger,
           TutorialTalentsList, LegacyTalentBalancing, FixedLevelOnMigrationTalents, TalentsOfferConfig,
           LevelToIncludeAllTalentsOffersInRotation, RerollOffersRefreshInDays);

    /// Throws for an unknown id.
    const TalentData& GetTalent(int id) const;

    /// The first talent that raises the stat, or null.
    const TalentData* FindByStat(StatType stat) const;

    /// Purchases are counted from 1. One beyond the last costs the same as that, and is logged.
    std::int64_t GetNextUnlockPrice(int purchase) const;

    /// What the purchases up to that total level cost together.
    std::int64_t GetRefundAmount(int level) const;

    /// Maxed talents count too, so that a rarity is as likely as ever while it has any left.
    int TotalRarityWeight(TalentRarity rarity, int rollNumber) const;
};

using ITalentConfig = TalentConfig;

} // namespace brackwold
