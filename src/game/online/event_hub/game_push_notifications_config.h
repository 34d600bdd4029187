#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/run/game_mode_config.h"

namespace brackwold {

/// `config/online/event_push_notifications.json`: the hours of the player's day in which the notifications of the
/// events that are not game modes (the wheels, the draw, the roads, the offer list, the New Year's boost) may arrive.
/// Each of those events takes its ending-soon time from its own tuning; the game modes take both from theirs.
struct GamePushNotificationsConfig {
    OrderedDictionary<LiveOpsEventsNotificationType, LiveOpsPushNotificationSettings> DefaultNotificationSettings;
    RECORD(GamePushNotificationsConfig, Required(DefaultNotificationSettings));
};

using IGamePushNotificationsConfig = GamePushNotificationsConfig;

} // namespace brackwold
