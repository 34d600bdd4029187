/*
 * Declares the model that gives the rest of the game one view of the boss event, as event data, as
 * a gamemode's state and as a set of cheats. Readers get const reactive properties, which the
 * model alone sets as server time, schedule, chapter and payment change. Event pointers are handed
 * out without ownership: they lead into the schedule in force or into events the model rebuilt
 * from records. Code that holds one should therefore follow VisibleEvent or ask again after a
 * schedule change.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/lifetime/disposer.h"
#include "base/time/date_time_offset.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/schedule/schedule_override.h"

#include <memory>
#include <optional>

namespace brackwold {

// These types appear here only as references, so naming them is enough and their headers are left
// to the source files.
class IAuthenticationService;
class IBackendModel;
class IBackendService;
class IPlatformProvider;
class IProgressPersistence;
class IServerTimeProvider;
class IDummySocialPlayerModel;
class ISocialModel;
class ScheduleBundleLoader;
struct SocialData;

/// The boss event for the savegame scope. The schedule in force is the downloaded one; the server time picks the
/// event, whose state it re-evaluates only when a new time arrives, while the countdown runs in real time between.
class BossEventFeatureModel final : public OverrideableModelBase<BossEventScheduleConfig>,
                                    public IBossEventFeatureModel,
                                    public ICheatBossEventFeatureModel,
                                    public IGamemodeEventState {
public:
    static constexpr const char* CacheKey = "BossDungeon.Schedule";

    BossEventFeatureModel();
    void Dispose() override;

    // Null when no event is set up. The pointer leads into the schedule in force and dies with it.
    const BossEventSettings* CurrentEvent() const override { return _currentEvent; }
    const ReactiveProperty<std::string>& CurrentId() const override { return _persistence.CurrentId(); }
    const ReactiveProperty<int>& CurrentLeague() const override { return _persistence.CurrentLeague(); }
    const ReactiveProperty<BossEventStateType>& State() const override { return _state; }
    void TryRefreshLeaderboard(const std::string& eventId) override;
    void TryUploadScore() override;
    // The id is taken by value, so the task owns its copy even if the caller's string is gone
    // before the work ends.
    Task<BackendResult<RegisterBossEventParticipationResponse>> RegisterInBossEvent(std::string eventId,
                                                                                    int league) override;
    const BossEventRewardsData& GetRewards(const std::string& eventId) const override;
    // Looks beyond the schedule, unlike CurrentEvent: an event known only from a record comes back
    // as a rebuilt object that lasts as long as the model.
    const BossEventSettings* GetPlayedEvent(const std::string& eventId) const override;
    const ReactiveProperty<BossEventLeaderboard>& GetLeaderboard(const std::string& eventId) override;
    Task<BackendResult<GetBossEventLeaderboardResponse>> RefreshLeaderboardAsync(std::string eventId, int league,
                                                                                 std::string groupId) override;
    BossLeagueTransitionResult GetLeagueTransitionResult(int league, int numberOfParticipants) const override;
    void Promote() override;
    void Demote() override;
    const ReactiveProperty<const BossEventSettings*>& VisibleEvent() const override { return _visibleEvent; }
    // The model is its own event state, so both views read the same properties.
    const IEventState& EventState() const override { return *this; }

    // The return type is qualified because the method's name hides the enum inside the class. In
    // EventId::Boss the lookup before the colons skips functions, so the enum is found without it.
    brackwold::EventId EventId() const override { return EventId::Boss; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<double>& SecondsLeft() const override;
    int UnlockChapter() const override { return _unlocks.BossEventUnlockChapter; }
    const ReactiveProperty<bool>& IsFinishedOrCantPlay() const override { return _isFinishedOrCantPlay; }
    brackwold::GameMode GameMode() const override { return GameMode::BossEvent; }

    bool EnableDummyLeaderboardEntries() const override { return _enableDummyLeaderboardEntries; }
    // A plain field, not a reactive property: a change notifies nobody and is seen at the next
    // read.
    void SetEnableDummyLeaderboardEntries(bool enable) override { _enableDummyLeaderboardEntries = enable; }
    int MaxLeaderboardEntries() const override { return _maxLeaderboardEntries; }
    void SetMaxLeaderboardEntries(int entries) override { _maxLeaderboardEntries = entries; }

private:
    std::string RemoteScheduleKey() const override;
    void InitializeFeature() override;
    // Also run by the model itself after each schedule swap, so it must cope with an event that is
    // already set up.
    void InitializeEvents() override;
    const char* EntryCacheKey() const override { return CacheKey; }

    void TryStartNextEvent();
    // Takes null for no event; otherwise settings owned by the schedule in force, as the pointer
    // is stored and not copied.
    void SetupEvent(const BossEventSettings* settings);
    void KeepPlayedSettings();
    /// What the bundle that ran an event listed of it, of the schedule in force and the bundles cached on the device;
    /// none if none lists it, or two that may have run it differ. Looked for once for each schedule in force.
    std::optional<BossEventPlayedSettings> PlayedSettingsWhereItRan(const std::string& id);
    // Needs _currentEvent to be set, and may replace it before returning.
    void UpdateState(DateTimeOffset now);
    void UpdateVisibleEvent(BossEventStateType state);
    void OnSocialData(const SocialData& data);
    void UpdateGroupId(const std::string& eventId, int league, const std::string& groupId);
    Task<> UploadScoreAsync(std::string eventId);
    ReactiveProperty<BossEventLeaderboard>& Leaderboard(const std::string& eventId);
    void PlaceOwnBest(const std::string& eventId);

    // Fields are initialized in the order they are declared, so an initializer may use only what
    // stands above it.
    IBossEventFeaturePersistence& _persistence = Inject();
    IBossEventConfig& _config = Inject();
    IBackendService& _backend = Inject();
    IBackendModel& _backendModel = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ISocialModel& _social = Inject();
    IDummySocialPlayerModel& _dummies = Inject();
    const IAuthenticationService& _authentication = Inject();
    const IPlatformProvider& _platform = Inject();
    const IFeatureUnlockConfig& _unlocks = Inject();
    IProgressPersistence& _progress = Inject();
    IBossEventPlayPaymentModel& _payment = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Built from _timers, so it has to stay below it. It counts real time and is corrected
    // whenever a server time arrives.
    ICountdownTimer& _countdown = _timers.Create(TimeType::Real, Disposer());
    // Holds the subscriptions of the current event alone and is cleared by each SetupEvent, while
    // Disposer holds those of the model.
    ITransientDisposer& _eventDisposer = Inject();
    ScheduleBundleLoader& _bundles = Inject();

    ReactiveProperty<BossEventStateType> _state{BossEventStateType::NotAvailable};
    // While true, it makes IsFinishedOrCantPlay true even without a cooldown.
    ReactiveProperty<bool> _isValidFirstPlace{false};
    bool _enableDummyLeaderboardEntries = false;
    /// The event last looked for in the bundles, since the schedule in force came.
    std::string _searchedBundlesFor;
    int _maxLeaderboardEntries = 100;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<bool> _isActive;
    ReactiveProperty<bool> _isFinishedOrCantPlay;
    // May point into the schedule or into _playedEvents, so it is set to null before a swapped
    // schedule is searched.
    ReactiveProperty<const BossEventSettings*> _visibleEvent{nullptr};
    // The properties sit behind pointers, so references to them stay good when the dictionary
    // grows.
    OrderedDictionary<std::string, std::unique_ptr<ReactiveProperty<BossEventLeaderboard>>> _lastLeaderboardReceived;
    // Not owned. It dangles once the schedule is swapped, until SetupEvent sets it anew.
    const BossEventSettings* _currentEvent = nullptr;
    /// The events that only the player's records still have, by id.
    mutable OrderedDictionary<std::string, std::unique_ptr<const BossEventSettings>> _playedEvents;
    bool _uploadScoreInProgress = false;
};

} // namespace brackwold
