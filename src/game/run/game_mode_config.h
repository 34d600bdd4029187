/*
 * Describes the tuning of the game modes as records: what a mode bans, how its live event
 * notifies, and in which order modes are listed. GameModeConfig keeps the settings by mode, and
 * the two order lists stand apart from them, so a mode can have settings without being in either
 * list.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/random/ranges.h"
#include "base/records/record.h"
#include "game/powerups/tome_id.h"
#include "game/run/game_mode.h"
#include "game/run/pickups/breakable_item_type.h"

#include <vector>

namespace brackwold {

NAMED_ENUM(LiveOpsEventsNotificationType, EventStarted, EventAboutToEnd);
// The first three count up from 0, so a value-initialised setting means SendNextDay. DoNotSend has
// to be chosen explicitly.
NAMED_ENUM(PushNotificationOutOfRangeBehaviour, SendNextDay, SendDayBefore, SendNextTimeToSchedule, DoNotSend = 99);

/// When an event's notification may arrive, in local hours.
struct LiveOpsPushNotificationSettings {
    // The default spans the day from hour 0 to hour 23; a narrower range is what brings
    // OutOfRangeBehaviour into play.
    IntRange AllowedReceiveLocalTimeRange{0, 23};
    PushNotificationOutOfRangeBehaviour OutOfRangeBehaviour{};
    int TimeToSchedule = 0;
    RECORD(LiveOpsPushNotificationSettings, AllowedReceiveLocalTimeRange, OutOfRangeBehaviour, TimeToSchedule);
};

struct GameModeSettings {
    std::vector<TomeId> BannedTomes;
    std::vector<BreakableItemType> BannedBreakableItems;
    bool IsLiveOps = false;
    int EndingSoonTimeInSeconds = 0;
    OrderedDictionary<LiveOpsEventsNotificationType, LiveOpsPushNotificationSettings> NotificationSettingsByType;
    RECORD(GameModeSettings, BannedTomes, BannedBreakableItems, IsLiveOps, EndingSoonTimeInSeconds,
           NotificationSettingsByType);
};

/// What differs between the game modes in tuning alone. Every mode has an entry.
struct GameModeConfig {
    OrderedDictionary<GameMode, GameModeSettings> Settings;
    std::vector<GameMode> EventHubGameModeOrder;
    std::vector<GameMode> CarouselGameModeOrder;
    RECORD(GameModeConfig, Settings, EventHubGameModeOrder, CarouselGameModeOrder);
};

using IGameModeConfig = GameModeConfig;

} // namespace brackwold
