#pragma once

#include "base/inject/inject.h"
#include "base/time/date_time_offset.h"
#include "game/app/notifications/push_notification.h"
#include "game/modes/events/i_event_state.h"
#include "game/run/game_mode_config.h"

#include <optional>

namespace brackwold {

class IAdventureModel;
class IArenaFeatureModel;
class IBossEventFeatureModel;
class IClock;
class IPushNotificationScheduler;
class ITimeLimitedEventModel;
class ITimeProvider;

/// Plans up to one local notification of a timed event each time the app leaves the screen: the next event has
/// started, or the running one is about to end. Each is moved into the hours of the player's day in which it may
/// arrive, or dropped, as its settings say. Every pass withdraws both and plans afresh.
class AbstractEventPushNotification : public IInitializable {
public:
    void Initialize() override;
    /// What one pass does.
    void InternalOnSchedule();

    /// Where a notification outside its hours goes; none when it is not to be sent. Keeps the offset of the instant.
    /// Throws for a behaviour that it does not know.
    static std::optional<DateTimeOffset> TryAdjustSchedule(DateTimeOffset instant,
                                                           const LiveOpsPushNotificationSettings& settings);
    /// The hours are inclusive at both ends.
    static bool IsWithinWindow(DateTimeOffset instant, const LiveOpsPushNotificationSettings& settings);

protected:
    virtual const LiveOpsPushNotificationSettings& EventStartedSettings() = 0;
    virtual const LiveOpsPushNotificationSettings& EventAboutToEndSettings() = 0;
    virtual PushNotificationType PushNotificationTypeStart() const = 0;
    virtual PushNotificationType PushNotificationTypeEnd() const = 0;
    virtual int EndingSoonTimeInSeconds() = 0;
    virtual void OnScheduleNotification() = 0;
    /// The end rule on the end that lies so many seconds ahead.
    virtual void ScheduleEndNotification(double secondsUntilEnd);

    void ScheduleStartNotification(DateTimeOffset start);
    void ScheduleEndNotificationAt(DateTimeOffset end);
    /// In local time.
    DateTimeOffset Now() const;
    /// The instant at which the device's clock shows a reading of another day.
    std::optional<DateTimeOffset> Placed(std::optional<DateTimeOffset> reading) const;
    DateTimeOffset FromNow(double seconds) const;

private:
    void Plan(PushNotificationType type, DateTimeOffset at);

    IPushNotificationScheduler& _pushNotificationScheduler = Inject();
    ITimeProvider& _timeProvider = Inject();
    const IClock& _clock = Inject();
    IDisposer& _disposer = Inject();
};

/// A game mode's event takes its ending-soon time and its hours from the mode's tuning. A mode whose feature binds
/// no state plans nothing.
class AbstractGameModeEventPushNotification : public AbstractEventPushNotification {
protected:
    explicit AbstractGameModeEventPushNotification(brackwold::GameMode mode) : _mode(mode) {}

    /// Null when the feature binds no state.
    const IGamemodeEventState* EventState() const;
    /// Throw "GameModeSettings for MODE not found." when the tuning has no entry for the mode.
    const LiveOpsPushNotificationSettings& EventStartedSettings() override;
    const LiveOpsPushNotificationSettings& EventAboutToEndSettings() override;
    int EndingSoonTimeInSeconds() override;

private:
    const GameModeSettings& Settings();

    const GameModeConfig& _gameModeConfig = Inject();
    std::vector<IGamemodeEventState*> _states = InjectAll();
    brackwold::GameMode _mode;
    const GameModeSettings* _lazyGameModeSettings = nullptr;
};

class AdventureEventPushNotification final : public AbstractGameModeEventPushNotification {
public:
    AdventureEventPushNotification() : AbstractGameModeEventPushNotification(GameMode::Adventure) {}

private:
    PushNotificationType PushNotificationTypeStart() const override { return PushNotificationType::AdventureStarted; }
    PushNotificationType PushNotificationTypeEnd() const override { return PushNotificationType::AdventureAboutToEnd; }
    void OnScheduleNotification() override;

    IAdventureModel& _adventure = Inject();
};

class ArenaEventPushNotification final : public AbstractGameModeEventPushNotification {
public:
    ArenaEventPushNotification() : AbstractGameModeEventPushNotification(GameMode::Arena) {}

private:
    PushNotificationType PushNotificationTypeStart() const override { return PushNotificationType::ArenaStarted; }
    PushNotificationType PushNotificationTypeEnd() const override { return PushNotificationType::ArenaAboutToEnd; }
    void OnScheduleNotification() override;

    IArenaFeatureModel& _arena = Inject();
};

class BossDungeonEventPushNotification final : public AbstractGameModeEventPushNotification {
public:
    BossDungeonEventPushNotification() : AbstractGameModeEventPushNotification(GameMode::BossEvent) {}

private:
    PushNotificationType PushNotificationTypeStart() const override { return PushNotificationType::BossEventStarted; }
    PushNotificationType PushNotificationTypeEnd() const override { return PushNotificationType::BossEventAboutToEnd; }
    void OnScheduleNotification() override;

    IBossEventFeatureModel& _bossEvent = Inject();
};

/// The league event plans from the dates that the server settings give.
class DungeonEventPushNotification final : public AbstractGameModeEventPushNotification {
public:
    DungeonEventPushNotification() : AbstractGameModeEventPushNotification(GameMode::Dungeon) {}

private:
    PushNotificationType PushNotificationTypeStart() const override {
        return PushNotificationType::DungeonEventStarted;
    }
    PushNotificationType PushNotificationTypeEnd() const override { return PushNotificationType::DungeonEventEndsSoon; }
    void OnScheduleNotification() override;

    ITimeLimitedEventModel& _event = Inject();
};

} // namespace brackwold
