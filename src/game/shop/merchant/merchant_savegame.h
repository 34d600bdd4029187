#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "base/time/date_only.h"

#include <string>
#include <vector>

namespace brackwold {

/// One set's period: what was bought in it, when it began, and whether its free reward was taken.
struct MerchantSavegame {
    /// Catalogue ids in purchase order; an offer bought twice is listed twice.
    std::vector<int> MerchantOffersBought;
    /// The local date of the server time at the set's last restock.
    DateOnly LastResetDate;
    bool AdWatched = false;

    RECORD(MerchantSavegame, MerchantOffersBought, LastResetDate, AdWatched);

    static MerchantSavegame Create() { return {}; }
};

/// The merchant as stored: a record for each period, by the number of its MerchantOfferType, and the loyalty track.
struct MerchantFeatureSavegame {
    static constexpr const char* SectionKey = "Merchant";

    OrderedDictionary<int, MerchantSavegame> MerchantSavegames;
    /// The number of merchant purchases ever made; never lowered.
    int MerchantLoyaltyLevel = 0;
    /// The points of the bonuses claimed, in claim order.
    std::vector<int> MerchantLoyaltyLevelCollected;
    /// The store id of a purchase begun and not yet delivered, to the restock date of its set when it was begun.
    OrderedDictionary<std::string, DateOnly> OpenPurchasePeriodByStoreId;

    RECORD(MerchantFeatureSavegame, MerchantSavegames, MerchantLoyaltyLevel, MerchantLoyaltyLevelCollected,
           OpenPurchasePeriodByStoreId);

    static MerchantFeatureSavegame Create() {
        MerchantFeatureSavegame section;
        for (int period = 0; period < 3; ++period)
            section.MerchantSavegames.Add(period, MerchantSavegame::Create());
        return section;
    }
};

} // namespace brackwold
