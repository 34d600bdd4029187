/*
 * Plans the local notifications that announce an event's start or its coming end. Each time the
 * scheduler asks, the base class cancels both of the event's notifications, and the subclass picks
 * start or end from its model's state. The shared code then turns that moment into local time,
 * checks it against the allowed hours, moves or drops it by the configured rule, and hands the
 * scheduler a delay in seconds.
 */
#include "game/online/event_hub/event_push_notifications.h"

#include "base/format/format_text.h"
#include "base/time/i_clock.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/time/i_time_provider.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brackwold {

void AbstractEventPushNotification::Initialize() {
    _pushNotificationScheduler.OnScheduleTriggered().Subscribe([this] { InternalOnSchedule(); }).AddTo(_disposer);
}

// Both are cancelled before anything is planned, so an event that has since been completed, or has
// moved on from start to end, leaves no outdated notification behind.
void AbstractEventPushNotification::InternalOnSchedule() {
    _pushNotificationScheduler.Cancel(PushNotificationTypeEnd());
    _pushNotificationScheduler.Cancel(PushNotificationTypeStart());
    OnScheduleNotification();
}

bool AbstractEventPushNotification::IsWithinWindow(DateTimeOffset instant,
                                                   const LiveOpsPushNotificationSettings& settings) {
    return settings.AllowedReceiveLocalTimeRange.Contains(instant.Hour());
}

// Takes the day of the instant and puts the configured hour on it or on a neighbour. With 9 as the
// hour, 22:00 on the 10th becomes 09:00 on the 11th for SendNextDay and on the 9th for
// SendDayBefore. SendNextTimeToSchedule also gives the 11th, but would turn 03:00 on the 10th into
// 09:00 the same day.
std::optional<DateTimeOffset>
AbstractEventPushNotification::TryAdjustSchedule(DateTimeOffset instant,
                                                 const LiveOpsPushNotificationSettings& settings) {
    const DateTimeOffset day = instant.Date();
    const double hour = settings.TimeToSchedule;
    switch (settings.OutOfRangeBehaviour) {
    case PushNotificationOutOfRangeBehaviour::SendNextDay: return day.AddDays(1).AddHours(hour);
    case PushNotificationOutOfRangeBehaviour::SendDayBefore: return day.AddDays(-1).AddHours(hour);
    case PushNotificationOutOfRangeBehaviour::SendNextTimeToSchedule:
        return instant.Hour() < settings.TimeToSchedule ? day.AddHours(hour) : day.AddDays(1).AddHours(hour);
    case PushNotificationOutOfRangeBehaviour::DoNotSend: return std::nullopt;
    }
    throw std::out_of_range("Unknown PushNotificationOutOfRangeBehaviour");
}

DateTimeOffset AbstractEventPushNotification::Now() const {
    return _clock.ToLocal(_timeProvider.UtcNow());
}

std::optional<DateTimeOffset> AbstractEventPushNotification::Placed(std::optional<DateTimeOffset> reading) const {
    // The hour of another day may fall on the other side of a change of summer time.
    if (reading)
        return _clock.ToLocal(_clock.AsLocal(*reading));
    return std::nullopt;
}

// The fraction of a second is dropped, so 90.9 counts as 90. The sum is made in UTC and converted
// afterwards, which gives the result the local offset of its own moment.
DateTimeOffset AbstractEventPushNotification::FromNow(double seconds) const {
    return _clock.ToLocal(_timeProvider.UtcNow().AddSeconds(std::trunc(seconds)));
}

void AbstractEventPushNotification::Plan(PushNotificationType type, DateTimeOffset at) {
    _pushNotificationScheduler.ScheduleNotification(type, (at - Now()).TotalSeconds());
}

void AbstractEventPushNotification::ScheduleStartNotification(DateTimeOffset start) {
    const DateTimeOffset local = _clock.ToLocal(start);
    if (local <= Now())
        return;
    const LiveOpsPushNotificationSettings& settings = EventStartedSettings();
    if (IsWithinWindow(local, settings))
        return Plan(PushNotificationTypeStart(), local);
    // Only a later moment can announce a start; the day before cannot.
    const std::optional<DateTimeOffset> adjusted = Placed(TryAdjustSchedule(local, settings));
    // Being later than the start is what rules out SendDayBefore here.
    if (adjusted && *adjusted > local && *adjusted > Now())
        Plan(PushNotificationTypeStart(), *adjusted);
}

void AbstractEventPushNotification::ScheduleEndNotificationAt(DateTimeOffset end) {
    const DateTimeOffset local = _clock.ToLocal(end);
    if (local <= Now())
        return;
    // With an end at 20:00 and 3600 seconds of warning, this is 19:00. It is converted again
    // because the subtraction may cross a change of summer time.
    const DateTimeOffset due = _clock.ToLocal(local.AddSeconds(-EndingSoonTimeInSeconds()));
    const LiveOpsPushNotificationSettings& settings = EventAboutToEndSettings();
    // A moment already past gives a negative delay, which the scheduler ignores.
    if (IsWithinWindow(due, settings))
        return Plan(PushNotificationTypeEnd(), due);
    const std::optional<DateTimeOffset> adjusted = Placed(TryAdjustSchedule(due, settings));
    // The mirror of the start rule: a moved warning must still come before the end. A warning due
    // at 23:00 for an end at midnight, moved to 09:00 the next day, is dropped.
    if (adjusted && *adjusted < local && *adjusted > Now())
        Plan(PushNotificationTypeEnd(), *adjusted);
}

void AbstractEventPushNotification::ScheduleEndNotification(double secondsUntilEnd) {
    ScheduleEndNotificationAt(FromNow(secondsUntilEnd));
}

const IGamemodeEventState* AbstractGameModeEventPushNotification::EventState() const {
    const auto state = std::ranges::find_if(_states, [this](const auto* each) { return each->GameMode() == _mode; });
    return state == _states.end() ? nullptr : *state;
}

const GameModeSettings& AbstractGameModeEventPushNotification::Settings() {
    // Looked up on first use and kept as a pointer into the config, so the config's entry must
    // stay in place for as long as this object is used. A mode without settings throws.
    if (!_lazyGameModeSettings) {
        _lazyGameModeSettings = _gameModeConfig.Settings.Find(_mode);
        if (!_lazyGameModeSettings)
            throw std::out_of_range(FormatText("GameModeSettings for {0} not found.", fmt::format("{}", _mode)));
    }
    return *_lazyGameModeSettings;
}

const LiveOpsPushNotificationSettings& AbstractGameModeEventPushNotification::EventStartedSettings() {
    return Settings().NotificationSettingsByType.GetValue(LiveOpsEventsNotificationType::EventStarted);
}

const LiveOpsPushNotificationSettings& AbstractGameModeEventPushNotification::EventAboutToEndSettings() {
    return Settings().NotificationSettingsByType.GetValue(LiveOpsEventsNotificationType::EventAboutToEnd);
}

int AbstractGameModeEventPushNotification::EndingSoonTimeInSeconds() {
    return Settings().EndingSoonTimeInSeconds;
}

void AdventureEventPushNotification::OnScheduleNotification() {
    const IGamemodeEventState* state = EventState();
    if (!state || !state->IsUnlocked().Value())
        return;
    const AdventureStateType adventure = _adventure.State().Value();
    // SecondsLeft is taken as the time to the start in StartsIn and as the time to the end in
    // Active. A completed adventure gets no end warning.
    if (adventure == AdventureStateType::StartsIn)
        ScheduleStartNotification(FromNow(state->SecondsLeft().Value()));
    else if (adventure == AdventureStateType::Active && !_adventure.IsAdventureComplete())
        ScheduleEndNotification(state->SecondsLeft().Value());
}

void ArenaEventPushNotification::OnScheduleNotification() {
    const IGamemodeEventState* state = EventState();
    if (!state || !state->IsUnlocked().Value())
        return;
    const ArenaStateType arena = _arena.State().Value();
    if (arena == ArenaStateType::StartsIn)
        ScheduleStartNotification(FromNow(state->SecondsLeft().Value()));
    else if (arena == ArenaStateType::Active && !_arena.IsComplete().Value())
        ScheduleEndNotification(state->SecondsLeft().Value());
}

void BossDungeonEventPushNotification::OnScheduleNotification() {
    const IGamemodeEventState* state = EventState();
    if (!state || !state->IsUnlocked().Value())
        return;
    const BossEventStateType boss = _bossEvent.State().Value();
    // Unlike the adventure and the arena, an active boss event gets its end warning without a
    // check for completion.
    if (boss == BossEventStateType::StartsIn)
        ScheduleStartNotification(FromNow(state->SecondsLeft().Value()));
    else if (boss == BossEventStateType::Active)
        ScheduleEndNotification(state->SecondsLeft().Value());
}

void DungeonEventPushNotification::OnScheduleNotification() {
    const IGamemodeEventState* state = EventState();
    if (!state || !state->IsUnlocked().Value())
        return;
    const DateTimeOffset now = Now();
    // Works from the event's dates instead of SecondsLeft. Reaching the highest tier stops the end
    // warning but not the start notice, and an end already past is turned away in
    // ScheduleEndNotificationAt.
    if (now < _event.StartDateUtc())
        ScheduleStartNotification(_event.StartDateUtc());
    else if (!_event.HasReachedMaxTier().Value() && now > _event.StartDateUtc())
        ScheduleEndNotificationAt(_event.EndDateUtc());
}

} // namespace brackwold
