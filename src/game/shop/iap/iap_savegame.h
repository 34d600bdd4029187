#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/economy/item_dto.h"
#include "game/shop/hero_shards/rotating_hero_shards_offer_savegame.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/shop/iap/progression_offer_state.h"

#include <optional>
#include <string>
#include <vector>

namespace brackwold {

/// A store purchase of a reward road's tier that was started and not yet granted: what it is for is kept with it, so
/// that a delivery after the event, or before its schedule is known again, still pays that tier of that event.
struct RoadPurchaseSavegame {
    std::string StoreId;
    int EventId = -1;
    int Tier = 0;
    /// What the tier paid as the schedule set it when it was bought: an operator's later bundle may change the tiers
    /// of the events that it rebuilds by id. None in a purchase kept before it was.
    std::optional<ItemList> Payouts;

    RECORD(RoadPurchaseSavegame, StoreId, EventId, Tier, Payouts);
};

/// The treasure road's progress, kept with the purchases.
struct EndlessTreasureSavegame {
    int EventId = 0;
    OrderedDictionary<int, int> RewardLevels;
    OrderedDictionary<int, bool> HasSeenPanel;
    std::vector<int> VisitedBubbleNotifications;
    std::vector<RoadPurchaseSavegame> OpenPurchases;

    RECORD(EndlessTreasureSavegame, EventId, RewardLevels, HasSeenPanel, VisitedBubbleNotifications, OpenPurchases);
};

/// A store purchase of a list's offer that was started and not yet granted, with the list it was for.
struct OfferListPurchaseSavegame {
    std::string StoreId;
    std::string ListId;
    /// What the offer paid in that list when it was bought: an operator's later bundle may change the lists that it
    /// rebuilds by id. None in a purchase kept before it was.
    std::optional<ItemList> Payouts;

    RECORD(OfferListPurchaseSavegame, StoreId, ListId, Payouts);
};

/// The offer lists' progress, kept with the purchases.
struct OfferListSavegame {
    OrderedDictionary<std::string, OrderedDictionary<int, int>> OffersBoughtById;
    OrderedDictionary<std::string, bool> HasSeenPanelById;
    std::vector<std::string> VisitedBubbleNotifications;
    OrderedDictionary<std::string, int> ReceivedPurchaseBonusesById;
    OrderedDictionary<std::string, bool> HasWatchedAdById;
    std::vector<OfferListPurchaseSavegame> OpenPurchases;

    RECORD(OfferListSavegame, OffersBoughtById, HasSeenPanelById, VisitedBubbleNotifications,
           ReceivedPurchaseBonusesById, HasWatchedAdById, OpenPurchases);
};

/// All that the game remembers of purchases with real money, and what some shop features keep beside it.
struct IapSavegame {
    static constexpr const char* SectionKey = "Iaps";

    /// By catalogue id.
    OrderedDictionary<int, int> PurchasedIapIdToAmount;
    /// By catalogue id, in server time.
    OrderedDictionary<int, DateTimeOffset> LastPurchaseDateByIapId;
    OrderedDictionary<int, ProgressionOfferSavegame> ProgressionOffers;
    OrderedDictionary<int, int> OfferRoadRewardLevels;
    OrderedDictionary<int, bool> OfferRoadHasSeenPanel;
    brackwold::RotatingHeroShardsOfferSavegame RotatingHeroShardsOfferSavegame;
    brackwold::EndlessTreasureSavegame EndlessTreasureSavegame;
    brackwold::OfferListSavegame OfferListSavegame;
    std::vector<int> VisitedTimeLimitedOfferBubbleNotifications;
    std::vector<int> VisitedOfferRoadBubbleNotifications;
    /// The web store's purchase documents that were delivered, each once.
    std::vector<std::string> WebstoreClaimedPurchases;
    bool NoAdsEnabled = false;
    brackwold::NoAdsTrialState NoAdsTrialState{};
    DateTimeOffset NoAdsTrialExpiresAt;
    int OfferRoadEventId = -1;
    DateTimeOffset LastDailyRewardCollected;
    int DailyRewardsCollected = 0;
    /// In whole euros.
    int EurValueSpent = 0;
    int WebStoreValueSpent = 0;
    /// The store's transactions that were granted, so that a purchase delivered again is only confirmed.
    std::vector<std::string> GrantedTransactionIds;
    std::vector<RoadPurchaseSavegame> OfferRoadOpenPurchases;

    RECORD(IapSavegame, PurchasedIapIdToAmount, LastPurchaseDateByIapId, ProgressionOffers, OfferRoadRewardLevels,
           OfferRoadHasSeenPanel, RotatingHeroShardsOfferSavegame, EndlessTreasureSavegame, OfferListSavegame,
           VisitedTimeLimitedOfferBubbleNotifications, VisitedOfferRoadBubbleNotifications, WebstoreClaimedPurchases,
           NoAdsEnabled, NoAdsTrialState, NoAdsTrialExpiresAt, OfferRoadEventId, LastDailyRewardCollected,
           DailyRewardsCollected, EurValueSpent, WebStoreValueSpent, GrantedTransactionIds, OfferRoadOpenPurchases);
};

} // namespace brackwold
