#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "base/time/date_only.h"
#include "game/economy/item_dto.h"

#include <cstdint>
#include <string>

namespace brackwold {

/// What has happened at least once, and the few counters and dates that belong to no single feature.
struct FlagsSavegame {
    static constexpr const char* SectionKey = "Flags";

    bool RateUsTriggered = false;
    bool RateUsReviewTriggered = false;
    /// A trigger chapter has asked for a rating that has not been shown yet: it is asked on the next launch.
    bool RateUsPending = false;
    /// What the question showed as its reward, from its opening until a closing pays it: a game that ends with the
    /// question open pays it at the next launch.
    ItemList RateUsReward;
    bool EquipmentsBoughtOnce = false;
    bool EquipmentsEquippedOnce = false;
    /// The notice of a new version has yet to be shown.
    bool UpdateNotification = false;
    bool JoinCommunityRewardReceived = false;
    bool ChapterOneScoreBiggerThanZero = false;
    int AdsWatchedCount = 0;
    bool MigratedSocialStatistics = false;
    /// The latest time at which the game started or came back from the background.
    DateTimeOffset HighestDateLogged;
    DateOnly LastServerTimeToLocalDate;
    DateTimeOffset LastIapTime;
    std::int64_t TotalGemsSpent = 0;
    std::string LinkedBackendUserId;
    /// By the number of the game mode.
    OrderedDictionary<int, DateOnly> EventHubLastNotificationShown;
    bool JewelsEquippedOnce = false;
    RECORD(FlagsSavegame, RateUsTriggered, RateUsReviewTriggered, RateUsPending, RateUsReward, EquipmentsBoughtOnce,
           EquipmentsEquippedOnce, UpdateNotification, JoinCommunityRewardReceived, ChapterOneScoreBiggerThanZero,
           AdsWatchedCount, MigratedSocialStatistics, HighestDateLogged, LastServerTimeToLocalDate, LastIapTime,
           TotalGemsSpent, LinkedBackendUserId, EventHubLastNotificationShown, JewelsEquippedOnce);

    static FlagsSavegame Create();
};

} // namespace brackwold
