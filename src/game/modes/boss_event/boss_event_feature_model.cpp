/*
 * Runs the boss event of one savegame: it picks an event from the schedule in force by server
 * time, derives its state and countdown, and works out rewards and league moves. A new schedule or
 * an ended event leads to SetupEvent, which drops the old event's subscriptions and makes new
 * ones, and from then on each server time goes through UpdateState. The player's progress lives in
 * the persistence, which must be reset to a new event's id before SetupEvent reads it. Events that
 * have left the schedule are rebuilt from settings kept in the player's records.
 */
#include "game/modes/boss_event/boss_event_feature_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/json/data_error.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/i_backend_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/schedule/played_where_it_ran.h"
#include "game/online/social/i_social_model.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

// The base class is built before the fields, so _config does not exist yet and the config is
// injected separately here.
BossEventFeatureModel::BossEventFeatureModel()
    : OverrideableModelBase(static_cast<IBossEventConfig&>(Inject()), "BossEventScheduleConfig") {}

void BossEventFeatureModel::Dispose() {
    // The timer was created with the base class's Disposer, so it is stopped before the base is
    // disposed.
    _countdown.Cancel();
    OverrideableModelBase::Dispose();
}

std::string BossEventFeatureModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetBossDungeonEventPath(IsDebugBuild(), fmt::format("{}", _platform.RuntimePlatform()));
}

const ReactiveProperty<double>& BossEventFeatureModel::SecondsLeft() const {
    return _countdown.SecondsLeft();
}

// These subscriptions go to the model's own disposer and outlive single events, unlike those that
// SetupEvent makes.
void BossEventFeatureModel::InitializeFeature() {
    IDisposer& disposer = Disposer();
    // The unlock chapter itself counts: with an unlock at chapter 5, chapter 4 gives false and
    // chapter 5 gives true.
    _isUnlocked
        .Follow(_progress.Normal().CurrentChapter().Map(
            [this](int chapter) { return chapter >= _unlocks.BossEventUnlockChapter; }))
        .AddTo(disposer);
    _isActive.Follow(_state.Map([](BossEventStateType state) { return state == BossEventStateType::Active; }))
        .AddTo(disposer);
    _isFinishedOrCantPlay
        .Follow(CombineLatest(
            [](PlayPaymentType payment, bool isFirst) { return payment == PlayPaymentType::Cooldown || isFirst; },
            static_cast<const Observable<PlayPaymentType>&>(_payment.PlayPayment()),
            static_cast<const Observable<bool>&>(_isValidFirstPlace)))
        .AddTo(disposer);

    // The board is asked for once the player is signed in and his social document has come.
    CombineLatest(
        [](BossEventStateType state, bool isSignedIn, const std::shared_ptr<const SocialData>& data) {
            // The social document may still be null here, so it is tested before IsInitialized is
            // read.
            return state == BossEventStateType::Active && isSignedIn && data && data->IsInitialized;
        },
        static_cast<const Observable<BossEventStateType>&>(_state),
        static_cast<const Observable<bool>&>(_authentication.IsAuthenticated()),
        static_cast<const Observable<std::shared_ptr<const SocialData>>&>(_social.Data()))
        .IfTrue()
        .First()
        .Subscribe([this] {
            // First ends this subscription once all three conditions have held together, so the
            // start of a later event does not pass through here again.
            if (_currentEvent)
                TryRefreshLeaderboard(_currentEvent->Id);
        })
        .AddTo(disposer);
    // A swapped schedule frees the old one: the selected and the visible event are looked up in the new one at once.
    OnConfigOverride()
        .Subscribe([this] {
            _visibleEvent.Set(nullptr);
            // The new schedule is one more bundle that may list a previous event.
            _searchedBundlesFor.clear();
            // Without a schedule the event is taken down but the progress is not reset, so the
            // current record is still there if a later schedule lists its event.
            if (_config.HasSchedule())
                InitializeEvents();
            else
                SetupEvent(nullptr);
        })
        .AddTo(disposer);
    UpdateVisibleEvent(_state.Value());
}

// Resumes the saved event if the schedule still lists its id, keeping its progress. The id alone
// decides, so an event that is already over is set up too, and UpdateState ends it when it sees
// the server time.
void BossEventFeatureModel::InitializeEvents() {
    if (const BossEventSettings* settings = Config().TryGetEventSettings(CurrentId().Value()))
        SetupEvent(settings);
    else
        TryStartNextEvent();
}

void BossEventFeatureModel::TryStartNextEvent() {
    const BossEventSettings* next = Config().TryGetEventSettings(_serverTime.LastReceivedTime().Value().UtcTicks());
    // The reset comes first because SetupEvent works from CurrentId and PreviousId: the ended
    // event has to be archived and the new id in place by then. With no next event the id becomes
    // empty. ResetProgress throws if a next event has the id of the current one.
    _persistence.ResetProgress(next ? next->Id : std::string());
    SetupEvent(next);
}

void BossEventFeatureModel::SetupEvent(const BossEventSettings* settings) {
    // This may run inside the old event's own server time handler, by way of UpdateState and
    // TryStartNextEvent. Clearing first keeps an event from being handled by two sets of
    // subscriptions.
    _eventDisposer.Clear();
    _currentEvent = settings;
    // Done before the null check, so that the previous event's record gets its settings even when
    // no event follows it.
    KeepPlayedSettings();
    if (!settings) {
        _state.Set(BossEventStateType::NotAvailable);
        _countdown.Cancel();
        // No server time handler is made on this path, so the visible event has to be worked out
        // here; a previous event may still be shown.
        UpdateVisibleEvent(_state.Value());
        return;
    }
    _serverTime.LastReceivedTime()
        .Filter([this](const DateTimeOffset&) { return _currentEvent != nullptr; })
        .Subscribe([this](const DateTimeOffset& now) { UpdateState(now); })
        .AddTo(_eventDisposer);
    // Null documents are dropped because OnSocialData takes a reference.
    _social.Data()
        .IfNotNull()
        .Subscribe([this](const std::shared_ptr<const SocialData>& data) { OnSocialData(*data); })
        .AddTo(_eventDisposer);
}

namespace {

/// What a record keeps of its event, from the schedule that lists it.
BossEventPlayedSettings PlayedSettingsOf(const BossEventSettings& settings, const BossEventScheduleConfig& schedule) {
    return {
        .StartTimeTicks = settings.StartTimeTicks,
        .EndTimeTicks = settings.EndTimeTicks,
        .Boss = settings.Boss,
        .HeroFaction = settings.HeroFaction,
        .Modifiers = settings.Modifiers,
        .Rewards = settings.OverrideRewards ? settings.Rewards : schedule.DefaultRewards,
    };
}

} // namespace

// The schedule's rewards table goes with the event, so that its record settles alone: the current event as the
// schedule in force sets it, unless that lists it only as finished, and the previous one once, for a record archived
// before the settings were kept, from the bundle that it was played under.
void BossEventFeatureModel::KeepPlayedSettings() {
    const std::string& currentId = CurrentId().Value();
    // An empty id is never looked up, as TryGetSavegame would match it with a record slot that has
    // no event.
    BossEventSavegame* current = currentId.empty() ? nullptr : _persistence.TryGetSavegame(currentId);
    const BossEventSettings* settings = current ? _config.GetConfigForEvent(currentId) : nullptr;
    // Settings already kept are replaced only while the schedule passes ListsEventsAround for this
    // event; a record with none takes what is listed either way.
    if (settings && (!current->PlayedSettings || ListsEventsAround(Config().Events, *settings)))
        current->PlayedSettings = PlayedSettingsOf(*settings, Config());
    const std::string& previousId = _persistence.PreviousId();
    BossEventSavegame* previous = previousId.empty() ? nullptr : _persistence.TryGetSavegame(previousId);
    // The search through the bundles runs at most once per previous id and schedule, however often
    // SetupEvent is called.
    if (previous && previousId != currentId && !previous->PlayedSettings && _searchedBundlesFor != previousId)
        previous->PlayedSettings = PlayedSettingsWhereItRan(previousId);
}

// The bundle in force while the event ran holds what it was played for; a bundle that is no boss event schedule does
// not load, and is passed over.
std::optional<BossEventPlayedSettings> BossEventFeatureModel::PlayedSettingsWhereItRan(const std::string& id) {
    // Noted before the search, so that a search that finds nothing is not repeated until a new
    // schedule clears the mark.
    _searchedBundlesFor = id;
    const auto list =
        [&](const BossEventScheduleConfig& schedule) -> std::optional<ScheduleListing<BossEventPlayedSettings>> {
        const BossEventSettings* settings = schedule.TryGetEventSettings(id);
        if (!settings)
            return std::nullopt;
        // Each listing carries the settings and whether its bundle lists events around this one,
        // the same test that KeepPlayedSettings applies to the schedule in force.
        return ScheduleListing<BossEventPlayedSettings>{PlayedSettingsOf(*settings, schedule),
                                                        ListsEventsAround(schedule.Events, *settings)};
    };
    return PlayedWhereItRan<BossEventScheduleConfig, BossEventPlayedSettings>(
        _bundles, Content(), _logger, Config(), fmt::format("\"{}\"", id), "boss event", id, list);
}

void BossEventFeatureModel::UpdateState(DateTimeOffset now) {
    const std::int64_t ticks = now.UtcTicks();
    // The end tick still belongs to the event: with an end at 1000, tick 1000 is Active with zero
    // seconds left, and tick 1001 ends it.
    if (_currentEvent->EndTimeTicks < ticks) {
        // Set before the next event is looked for, so followers of the state pass through
        // NotAvailable even between two events that run back to back.
        _state.Set(BossEventStateType::NotAvailable);
        _countdown.Cancel();
        TryStartNextEvent();
        // TryStartNextEvent has already replaced _currentEvent, perhaps with null, so nothing
        // below may run for this call.
        return;
    }
    const auto secondsTo = [ticks](std::int64_t target) {
        // Both sides are cast before dividing to keep fractions: a gap of one and a half times
        // TicksPerSecond gives 1.5, not 1.
        return static_cast<double>(target - ticks) / static_cast<double>(TimeSpan::TicksPerSecond);
    };
    if (ticks < _currentEvent->StartTimeTicks) {
        // The countdown is restarted before the state changes, so whoever reacts to the state
        // reads the seconds that belong to it.
        _countdown.StartFromNow(secondsTo(_currentEvent->StartTimeTicks));
        _state.Set(BossEventStateType::StartsIn);
    } else {
        _countdown.StartFromNow(secondsTo(_currentEvent->EndTimeTicks));
        _state.Set(BossEventStateType::Active);
    }
    UpdateVisibleEvent(_state.Value());
}

// Outside an active event, the previous one is preferred if the player had a group in it and its
// settings can still be found. Otherwise the current event is shown, provided it has a record and
// the config lists it; failing that, null.
void BossEventFeatureModel::UpdateVisibleEvent(BossEventStateType state) {
    if (state != BossEventStateType::Active) {
        const std::string& previousId = _persistence.PreviousId();
        const BossEventSavegame* previous = _persistence.TryGetSavegame(previousId);
        const BossEventSettings* settings = GetPlayedEvent(previousId);
        if (!previousId.empty() && previous && !previous->GroupId.empty() && settings) {
            _visibleEvent.Set(settings);
            return;
        }
    }
    const std::string& currentId = CurrentId().Value();
    const BossEventSettings* settings = _config.GetConfigForEvent(currentId);
    _visibleEvent.Set(_persistence.TryGetSavegame(currentId) && settings ? settings : nullptr);
}

// A record's kept settings win over the schedule, so a later schedule cannot change what a past
// event pays. An event found in neither gets the default rewards. The result refers into the
// record or the schedule, so it must not be held across ResetProgress or a schedule swap.
const BossEventRewardsData& BossEventFeatureModel::GetRewards(const std::string& eventId) const {
    const BossEventSavegame* record = eventId.empty() ? nullptr : _persistence.TryGetSavegame(eventId);
    if (record && record->PlayedSettings)
        return record->PlayedSettings->Rewards;
    const BossEventSettings* settings = _config.GetConfigForEvent(eventId);
    return settings && settings->OverrideRewards ? settings->Rewards : Config().DefaultRewards;
}

// Here the schedule comes first and the record second, the reverse of GetRewards. Null means that
// neither has the event.
const BossEventSettings* BossEventFeatureModel::GetPlayedEvent(const std::string& eventId) const {
    if (const BossEventSettings* listed = _config.GetConfigForEvent(eventId))
        return listed;
    const BossEventSavegame* record = eventId.empty() ? nullptr : _persistence.TryGetSavegame(eventId);
    if (!record || !record->PlayedSettings)
        return nullptr;
    // Made once for each event, and kept while the model lives, as the visible event may point at it.
    if (const std::unique_ptr<const BossEventSettings>* made = _playedEvents.Find(eventId))
        return made->get();
    const BossEventPlayedSettings& kept = *record->PlayedSettings;
    // Fields that the record does not keep, such as the bosses' own tuning, stay as a new
    // BossEventSettings has them.
    BossEventSettings event;
    event.Id = eventId;
    event.StartTimeTicks = kept.StartTimeTicks;
    event.EndTimeTicks = kept.EndTimeTicks;
    event.Boss = kept.Boss;
    event.HeroFaction = kept.HeroFaction;
    event.Modifiers = kept.Modifiers;
    // The kept rewards are already the resolved ones, so they are marked as the event's own;
    // otherwise the defaults of the present schedule would be used.
    event.OverrideRewards = true;
    event.Rewards = kept.Rewards;
    return _playedEvents.Add(eventId, std::make_unique<const BossEventSettings>(std::move(event))).get();
}

BossLeagueTransitionResult BossEventFeatureModel::GetLeagueTransitionResult(int league,
                                                                            int numberOfParticipants) const {
    const BossEventScheduleConfig& schedule = Config();
    const auto share = [numberOfParticipants](float fraction) {
        // Shares are fractions, not whole percentages, and are rounded down: 30 participants at
        // 0.25 give 7.5, so 7.
        return static_cast<int>(std::floor(static_cast<float>(numberOfParticipants) * fraction));
    };
    // The counts are filled in even when TransitionEnabled is false, so a caller has to check that
    // flag before moving anyone.
    return {.NumberOfParticipants = numberOfParticipants,
            .TransitionEnabled = numberOfParticipants >= schedule.MinParticipantsForPromotion,
            .PromotionCount = share(schedule.PromotionParticipantsPercentage),
            .DemotionCount = share(schedule.DemotionParticipantsPercentage),
            .League = league,
            .MaxLeague = schedule.MaxLeague(),
            .MinParticipantsForPromotion = schedule.MinParticipantsForPromotion};
}

void BossEventFeatureModel::Promote() {
    ReactiveProperty<int>& league = _persistence.CurrentLeague();
    // At the top league the player stays put: with a maximum of 5, league 5 gives 6, clamped to 5.
    // std::clamp needs MaxLeague to be at least 1. Setting the property also saves the league and
    // raises the highest one reached.
    league.Set(std::clamp(league.Value() + 1, 1, Config().MaxLeague()));
}

void BossEventFeatureModel::Demote() {
    ReactiveProperty<int>& league = _persistence.CurrentLeague();
    // League 1 is the floor: 0 is clamped back to 1. The highest league reached is not lowered.
    league.Set(std::clamp(league.Value() - 1, 1, Config().MaxLeague()));
}

} // namespace brackwold
