/*
 * Decides, for timed events that are not game modes, whether a pass plans a start or an end
 * notification. OnScheduleNotification reads the bound event state once: a running event leads to
 * the end rule, a waiting one to a start. Each event adds its own ending-soon time, and several
 * check their current event's dates; the inherited base class does the planning.
 */
#include "game/online/event_hub/meta_event_push_notifications.h"

#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/events/offer_list/offer_list_config.h"
#include "game/shop/events/treasure_road/endless_treasure_road_config.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"

#include <algorithm>

namespace brackwold {

// Null when no bound state has this id; CanFireNotification turns that into planning nothing.
const IEventState* AbstractMetaEventPushNotification::EventState() const {
    const auto state = std::ranges::find_if(_states, [this](const auto* each) { return each->EventId() == _id; });
    return state == _states.end() ? nullptr : *state;
}

bool AbstractMetaEventPushNotification::CanFireNotification() const {
    const IEventState* state = EventState();
    return state && state->IsUnlocked().Value();
}

// Both ends count as within, so an event is still running at the very instant of its end time.
bool AbstractMetaEventPushNotification::IsNowWithin(DateTimeOffset start, DateTimeOffset end) const {
    const DateTimeOffset now = Now();
    return start <= now && now <= end;
}

// The entry is chosen by notification type alone, so the events using this class share the same
// hours.
const LiveOpsPushNotificationSettings& AbstractMetaEventPushNotification::EventStartedSettings() {
    return _gamePushNotificationsConfig.DefaultNotificationSettings.GetValue(
        LiveOpsEventsNotificationType::EventStarted);
}

const LiveOpsPushNotificationSettings& AbstractMetaEventPushNotification::EventAboutToEndSettings() {
    return _gamePushNotificationsConfig.DefaultNotificationSettings.GetValue(
        LiveOpsEventsNotificationType::EventAboutToEnd);
}

// The check comes first because the state is dereferenced right after it. SecondsLeft is read in
// two ways: as the time to the end while the event is active, and as the time to the start
// otherwise. An inactive event with 7200 seconds left is thus planned to start two hours from now,
// unless HasRunningEvent finds an event whose dates already cover the present.
void AbstractMetaEventPushNotification::OnScheduleNotification() {
    if (!CanFireNotification())
        return;
    const IEventState& state = *EventState();
    const double secondsLeft = state.SecondsLeft().Value();
    if (state.IsActive().Value())
        ScheduleEndNotification(secondsLeft);
    else if (!HasRunningEvent())
        ScheduleStartNotification(FromNow(secondsLeft));
}

// Plans nothing once the ending-soon moment is reached. With an ending-soon time of 3600, an end
// 5400 seconds away leaves 1800 and goes on to the base rule, while one 3600 seconds away leaves 0
// and is dropped.
void AbstractMetaEventPushNotification::ScheduleEndNotification(double secondsUntilEnd) {
    if (secondsUntilEnd - EndingSoonTimeInSeconds() <= 0)
        return;
    // Passes on the full time to the end, not the difference tested above.
    AbstractEventPushNotification::ScheduleEndNotification(secondsUntilEnd);
}

int EndlessTreasureRoadPushNotificationModel::EndingSoonTimeInSeconds() {
    return _config.EndingSoonTimeInSeconds;
}

// No current event counts as not running, so a start may still be planned.
bool EndlessTreasureRoadPushNotificationModel::HasRunningEvent() const {
    const auto& event = _road.CurrentEvent();
    return event && IsNowWithin(event->StartTime(), event->EndTime());
}

int LuckyDrawPushNotificationModel::EndingSoonTimeInSeconds() {
    return _config.EndingSoonTimeInSeconds;
}

bool LuckyDrawPushNotificationModel::HasRunningEvent() const {
    const LuckyDrawEventData* event = _draw.CurrentEvent();
    return event && IsNowWithin(event->StartTime(), event->EndTime());
}

int LuckyWheelMegaPushNotificationModel::EndingSoonTimeInSeconds() {
    return _config.EndingSoonTimeInSeconds;
}

bool LuckyWheelMegaPushNotificationModel::HasRunningEvent() const {
    const LuckyWheelBaseSettings* event = _wheel.BaseSettings();
    return event && IsNowWithin(event->StartTime(), event->EndTime());
}

int LuckyWheelNormalPushNotificationModel::EndingSoonTimeInSeconds() {
    return _config.EndingSoonTimeInSeconds;
}

bool LuckyWheelNormalPushNotificationModel::HasRunningEvent() const {
    const LuckyWheelBaseSettings* event = _wheel.BaseSettings();
    return event && IsNowWithin(event->StartTime(), event->EndTime());
}

int OfferListPushNotificationModel::EndingSoonTimeInSeconds() {
    return _config.EndingSoonTimeInSeconds;
}

int NewYearsBoostPushNotificationModel::EndingSoonTimeInSeconds() {
    return _config.EndingSoonTimeInSeconds;
}

} // namespace brackwold
