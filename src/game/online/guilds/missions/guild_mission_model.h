/*
 * Declares the model that screens watch to learn which guild mission runs, how far the guild has
 * come and how the next play is paid for. State is held in reactive properties that are handed out
 * as const references, so only the model can change them. The mission's choice and its progress
 * are prepared separately, each with its own flag, and Initialized joins the two. The private
 * methods follow the same split: one group sets up and times the mission, the other listens to its
 * document and syncs runs, and the last plans the reminder.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/schedule/schedule_override.h"

namespace brackwold {

class IBackendModel;
class IClock;
class ICurrenciesPersistence;
class IGuildModel;
class IGuildPersistence;
class IPlatformProvider;
class IPushNotificationScheduler;
class IServerTimeProvider;
class ISocialModel;
struct FeatureUnlockConfig;

/// The schedule in force, ahead of the model's base, which is built over it.
struct GuildMissionScheduleHolder {
    // A base and not a member, because bases are built before members and in the order listed; as
    // a member it would not exist yet when the schedule base's constructor receives it.
    IOverrideableConfigBase<GuildMissionScheduleConfig>& _schedule = Inject();
};

/// Runs the guild missions on the main screen. The schedule comes only from the operators' bundle, which is kept in
/// memory alone: each main screen waits for it again, and no mission is chosen before it. The mission is the saved
/// one while the schedule knows it, else the next one by server time; once it is over the model moves on, which
/// begins a new mission for the player and lets the finished one's rewards be collected.
class GuildMissionModel final : private GuildMissionScheduleHolder,
                                public OverrideableModelBase<GuildMissionScheduleConfig>,
                                public IGuildMissionModel,
                                public IGamemodeEventState {
public:
    GuildMissionModel();

    // Empty when no mission is set. The reference stays valid but its content is replaced when the
    // model moves on, so copy it to keep it.
    const std::optional<GuildMissionSettings>& CurrentEvent() const override { return _currentEvent; }
    const ReactiveProperty<bool>& CanCollectReward() const override { return _canCollectReward; }
    const ReactiveProperty<bool>& Initialized() const override { return _initialized; }
    const ReactiveProperty<std::string>& Id() const override;
    const ReactiveProperty<std::shared_ptr<const GuildEventProgressData>>& EventProgressData() const override {
        return _eventProgressData;
    }
    const ReactiveProperty<int>& EventXp() const override { return _eventXp; }
    // The guild's points as they stood when the last sync of the current mission's runs began, or
    // 0 after ClearBeforeSyncProgress.
    const ReactiveProperty<int>& EventXpBeforeSync() const override { return _eventXpBeforeSync; }
    const ReactiveProperty<PlayPaymentType>& PlayPayment() const override { return _playPayment; }
    std::int64_t PlayGemsCost() const override;
    std::int64_t PlayTicketCost() const override;
    const ReactiveProperty<bool>& RequiresAppUpdate() const override { return _requiresAppUpdate; }
    const ReactiveProperty<bool>& IsComplete() const override { return _isComplete; }
    const ReactiveProperty<StartEnd>& EventStartEndDates() const override { return _eventStartEndDates; }
    void ClearBeforeSyncProgress() override { _eventXpBeforeSync.Set(0); }

    // The enum is written with its namespace because inside the class the plain name means this
    // method; GameMode below does the same.
    brackwold::EventId EventId() const override { return brackwold::EventId::GuildMission; }
    const ReactiveProperty<bool>& IsUnlocked() const override;
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<double>& SecondsLeft() const override { return _countdownTimer.SecondsLeft(); }
    int UnlockChapter() const override;
    // Follows the payment state: true exactly while neither a ticket nor a gem purchase is open to
    // the player, whatever the mission's dates.
    const ReactiveProperty<bool>& IsFinishedOrCantPlay() const override { return _isFinishedOrCantPlay; }
    brackwold::GameMode GameMode() const override { return brackwold::GameMode::GuildMission; }

private:
    std::string RemoteScheduleKey() const override;
    void InitializeFeature() override;
    void InitializeEvents() override;

    void TryStartNextEvent();
    void SetupEvent(std::optional<GuildMissionSettings> event);
    void OnGuildEventUpdated();
    void KeepPlayedLeagueSettings(const GuildMissionSettings& event);
    void UpdateTimers(DateTimeOffset serverTime);
    void ListenToEventProgress(const std::string& guildId, const std::string& missionId);
    void DetachListener();
    void ClearProgress();
    // The coroutines take their strings by value, since references could dangle across a wait.
    Task<> TrySyncProgress(std::string guildId, std::string missionId);
    Task<> TrySyncPreviousMission(std::string guildId, std::string missionId);
    void UpdatePlayPayment();
    bool HasNotReachedRequiredPoints() const;
    void SchedulePushNotifications(DateTimeOffset start, DateTimeOffset end);
    void ScheduleTicketExpirationNotification(DateTimeOffset start, DateTimeOffset end);
    std::string GuildId() const;
    std::string MissionsCollection(const std::string& guildId) const;

    const IGuildMissionsConfig& _config = Inject();
    IBackendService& _backend = Inject();
    IBackendModel& _backendModel = Inject();
    IGuildPersistence& _persistence = Inject();
    ISocialModel& _social = Inject();
    ICountdownTimerFactory& _timers = Inject();
    IPushNotificationScheduler& _pushes = Inject();
    const IClock& _clock = Inject();
    ICloudSdkService& _cloud = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const IServerTimeProvider& _serverTime = Inject();
    IGuildModel& _guild = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const IPlatformProvider& _platform = Inject();
    const IEnvironmentProvider& _environment = Inject();

    // Replaced only after _eventDisposer is cleared, except where a mission without an id is
    // dropped.
    std::optional<GuildMissionSettings> _currentEvent;
    ReactiveProperty<bool> _canCollectReward{false};
    // True also when it is settled that there is no mission; it means the choice is made, not that
    // a mission exists.
    ReactiveProperty<bool> _eventDataInitialized{false};
    // Goes back to false each time a new document is listened to.
    ReactiveProperty<bool> _eventProgressInitialized{false};
    ReactiveProperty<bool> _initialized{false};
    ReactiveProperty<bool> _isActive{false};
    ReactiveProperty<bool> _requiresAppUpdate{false};
    // Null when there is no document, it did not parse, or nothing is listened to.
    ReactiveProperty<std::shared_ptr<const GuildEventProgressData>> _eventProgressData;
    ReactiveProperty<int> _eventXp{0};
    ReactiveProperty<int> _eventXpBeforeSync{0};
    ReactiveProperty<PlayPaymentType> _playPayment{PlayPaymentType::Tickets};
    ReactiveProperty<bool> _isFinishedOrCantPlay{false};
    // Starts as true, the same answer as for a player without a guild, until points and social
    // data have been compared.
    ReactiveProperty<bool> _isComplete{true};
    ReactiveProperty<StartEnd> _eventStartEndDates;
    // Members are initialized in the order declared, so this has to stay below _timers, which
    // creates it.
    ICountdownTimer& _countdownTimer = _timers.Create(TimeType::Real, Disposer());
    // Holds the current mission's social subscription and is emptied at each change of mission.
    TransientDisposer _eventDisposer{Disposer()};
    Disposable _listener;
    // True from the start of TrySyncProgress to its end, across all its waits.
    bool _syncInProgress = false;
    // Waits for the ticket balance to change after a reminder was scheduled; at most one is held
    // at a time.
    Disposable _ticketExpirationSubscription;
};

} // namespace brackwold
