#pragma once

#include "base/records/named_enum.h"
#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <optional>
#include <string>

namespace brackwold {

/// Numbered by family; the number is also the key of the type's switch.
NAMED_ENUM(PushNotificationType, Test = 0, Inactive1d = 100, Inactive3d = 105, Inactive7d = 110, Inactive14d = 115,
           Inactive30d = 120, EnergyRefilled = 200, DailyRewardsRefreshed = 400, ClaimLoginStreak = 600,
           DailyQuestsNotCompleted = 700, WeeklyQuestsRefreshed = 750, GuildMissionStarted = 800,
           GuildMissionEndsSoon = 850, GuildMissionTicketExpiresSoon = 875, DungeonEventStarted = 900,
           DungeonEventEndsSoon = 950, DungeonTicketRefreshed = 975, NewBattlePassSeason = 1000,
           AdventureGateUnlocked = 2000, AdventureTicketAvailable = 2001, AdventureGateSpeedupAvailable = 2002,
           AdventureStarted = 2003, AdventureAboutToEnd = 2004, ArenaStarted = 3000, ArenaAboutToEnd = 3001,
           LuckyDrawExpiresIn24Hours = 4000, LuckyDrawStarted = 4001, EndlessTreasureRoadStarted = 4010,
           EndlessTreasureRoadAboutToEnd = 4011, OfferListStarted = 4020, OfferListAboutToEnd = 4021,
           OfferRoadStarted = 4030, OfferRoadAboutToEnd = 4031, LuckyWheelNormalStarted = 4040,
           LuckyWheelNormalAboutToEnd = 4041, LuckyWheelMegaStarted = 4050, LuckyWheelMegaAboutToEnd = 4051,
           NewYearsBoostStarted = 4060, NewYearsBoostAboutToEnd = 4061, BossEventStarted = 5000,
           BossEventAboutToEnd = 5001);

/// Optional notifications are capped at two a day; priority ones are not.
NAMED_ENUM(NotificationType, Priority, Optional);

/// A planned notification. The fire time is the device's local time.
struct PushNotification {
    PushNotificationType Type{};
    std::string Title;
    std::string Text;
    DateTimeOffset FireTime;
    std::optional<std::string> IntentData;
};

/// A notification that arrived, or that the app was opened from.
struct PushNotificationIntent {
    bool IsEmpty = true;
    std::string Id;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string IntentData;

    static PushNotificationIntent Empty() { return {}; }
    static PushNotificationIntent Create(std::string id, std::string channel, std::string title, std::string text,
                                         std::string intentData) {
        return {false, std::move(id), std::move(channel), std::move(title), std::move(text), std::move(intentData)};
    }
    std::string ToString() const;
};

/// What the storage keeps of a planned notification, so that a later start of the app can withdraw it.
struct ScheduledPushNotificationData {
    std::string NotificationId;
    PushNotificationType NotificationType{};
    DateTimeOffset FireTime;
    RECORD(ScheduledPushNotificationData, NotificationId, NotificationType, FireTime);
};

} // namespace brackwold
