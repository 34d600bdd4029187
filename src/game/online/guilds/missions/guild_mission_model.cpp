/*
 * Chooses the guild mission to run, follows the guild's progress in it and sends the player's
 * unsynced runs to the backend. InitializeFeature wires the subscriptions. The schedule leads
 * through InitializeEvents to SetupEvent; after that, social updates and server times drive
 * OnGuildEventUpdated and UpdateTimers, which move on once a mission has ended. The saved mission
 * id ties the choice to the progress: when it or the guild id changes, the document listener
 * restarts. Snapshots update the points and start TrySyncProgress.
 */
#include "game/online/guilds/missions/guild_mission_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/json/data_error.h"
#include "base/reactive/combine.h"
#include "base/reactive/frame_streams.h"
#include "base/records/serialization.h"
#include "base/time/i_clock.h"
#include "game/app/logging/i_logger.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud/i_cloud_sdk_service.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/i_backend_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/social/i_social_model.h"

namespace brackwold {

namespace {

/// The hour of the evening at which a player with a ticket left is reminded.
constexpr int ReminderHour = 18;

// Adds in 64 bits and clamps before narrowing: two runs of 1,500,000,000 points sum to
// 3,000,000,000 and come back as 2,147,483,647, not as a wrapped negative. A negative sum comes
// back as 0.
int SumOfContributions(const GuildEventProgressData& progress) {
    std::int64_t total = 0;
    for (const auto& [member, runs] : progress.MemberContributions)
        for (const auto& [run, points] : runs)
            total += points;
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

} // namespace

GuildMissionModel::GuildMissionModel() : OverrideableModelBase(_schedule, "GuildMissionScheduleConfig") {
    _logger.SetTag("GuildMissions");
}

std::string GuildMissionModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetGuildMissionPath(IsDebugBuild(), EnumName(_platform.RuntimePlatform()));
}

// The saved id, not the current event's: the two can differ until OnGuildEventUpdated brings the
// saved one into line.
const ReactiveProperty<std::string>& GuildMissionModel::Id() const {
    return _persistence.GuildEventId();
}

const ReactiveProperty<bool>& GuildMissionModel::IsUnlocked() const {
    return _guild.IsUnlocked();
}

int GuildMissionModel::UnlockChapter() const {
    return _unlocks.GuildUnlockChapter;
}

// The price depends on how many tickets were already bought with gems, so it has to be read again
// after each purchase.
std::int64_t GuildMissionModel::PlayGemsCost() const {
    return _config.GetPlayGemsCost(_persistence.EventTicketsBoughtWithGems().Value());
}

std::int64_t GuildMissionModel::PlayTicketCost() const {
    return _config.OneLevelPaymentTicket.Amount;
}

// An empty string stands for no guild and equally for social data that is absent or not
// initialized yet. Callers test for empty alone.
std::string GuildMissionModel::GuildId() const {
    const std::shared_ptr<const SocialData>& data = _social.Data().Value();
    return data && data->IsInitialized ? data->GuildId.value_or("") : "";
}

void GuildMissionModel::InitializeFeature() {
    // Initialized can fall back to false: a listener restart lowers the progress half until its
    // first snapshot arrives.
    const auto both = [this] { _initialized.Set(_eventDataInitialized.Value() && _eventProgressInitialized.Value()); };
    _eventDataInitialized.Subscribe(both).AddTo(Disposer());
    _eventProgressInitialized.Subscribe(both).AddTo(Disposer());
    _playPayment
        .Subscribe([this](PlayPaymentType payment) { _isFinishedOrCantPlay.Set(payment == PlayPaymentType::Cooldown); })
        .AddTo(Disposer());
    // The league comes with the social document, which may arrive after the score or change under it.
    CombineLatestNonAlloc(_eventXp, _social.Data())
        .Subscribe([this] { _isComplete.Set(!HasNotReachedRequiredPoints()); })
        .AddTo(Disposer());

    // The expiry itself changes no mission state. Whether the mission runs is judged in
    // UpdateTimers, against the server's time.
    _countdownTimer.OnExpire().Subscribe([this] { _backendModel.TryUpdateServerConfig(); }).AddTo(Disposer());
    // With no entry and no cached bundle, no override comes to set the mission up: once the schedule is known to hold
    // none, the built-in one says whether a mission runs.
    IsScheduleKnown()
        .Subscribe([this](bool known) {
            if (known && !_eventDataInitialized.Value())
                InitializeEvents();
        })
        .AddTo(Disposer());
    // Joining, leaving and a new mission often change both ids in one frame: the listener restarts once.
    PollForChange([this] { return std::pair(GuildId(), _persistence.GuildEventId().Value()); })
        .Subscribe([this](const std::pair<std::string, std::string>& ids) {
            // Detaching first also clears the progress, so the old guild's or mission's points do
            // not stand under the new ids while the first snapshot is awaited.
            DetachListener();
            ListenToEventProgress(ids.first, ids.second);
        })
        .AddTo(Disposer());
    _guild.State()
        .Subscribe([this](GuildMembershipState state) {
            if (state != GuildMembershipState::Joined)
                _pushes.Cancel(PushNotificationType::GuildMissionTicketExpiresSoon);
        })
        .AddTo(Disposer());
    const ReactiveProperty<std::int64_t>& tickets = _currencies.GetCurrency(CurrencyType::GuildEventTicket);
    // The combined values are dropped, since UpdatePlayPayment reads the balances itself; the
    // streams only tell it when to look.
    CombineLatest([](std::int64_t, std::int64_t, int) { return Unit{}; }, _currencies.GetCurrency(CurrencyType::Gems),
                  tickets, _persistence.EventTicketsBoughtWithGems())
        .Subscribe([this] { UpdatePlayPayment(); })
        .AddTo(Disposer());
    tickets.Pairwise()
        .Subscribe([this](const std::pair<std::int64_t, std::int64_t>& change) {
            // Only a fall from a positive balance to zero restarts the count of tickets bought
            // with gems: 1 to 0 does, while 2 to 1 or 0 to 1 leaves it.
            if (change.first > 0 && change.second == 0)
                _persistence.EventTicketsBoughtWithGems().Set(0);
        })
        .AddTo(Disposer());
    _serverTime.LastReceivedTime().Subscribe([this](DateTimeOffset time) { UpdateTimers(time); }).AddTo(Disposer());
    // The listener and the ticket subscription are replaced during the model's life and are not
    // added to the disposer, so they are released by hand here.
    Disposer().OnDisposal([this] {
        DetachListener();
        _ticketExpirationSubscription.Dispose();
    });
}

// The saved mission is looked up by id, so it is found even if it has ended meanwhile;
// UpdateTimers then moves on from it. Without a match the server time decides.
void GuildMissionModel::InitializeEvents() {
    std::optional<GuildMissionSettings> saved = Config().TryGetEventSettings(_persistence.GuildEventId().Value());
    if (saved)
        SetupEvent(std::move(saved));
    else
        TryStartNextEvent();
}

void GuildMissionModel::TryStartNextEvent() {
    SetupEvent(Config().TryGetEventSettings(_serverTime.LastReceivedTime().Value()));
}

void GuildMissionModel::SetupEvent(std::optional<GuildMissionSettings> event) {
    // The old mission's social subscription goes before the mission is replaced, so it cannot run
    // against the new one.
    _eventDisposer.Clear();
    _currentEvent = std::move(event);
    if (!_currentEvent) {
        // Nothing to wait for: the entry opens the panel's no-mission state instead of loading for ever.
        _isActive.Set(false);
        _countdownTimer.Cancel();
        _eventDataInitialized.Set(true);
        return;
    }
    // The rest of the setup hangs on the social data, as it needs the guild's last mission id. It
    // runs again at each social update.
    _social.Data().Subscribe([this] { OnGuildEventUpdated(); }).AddTo(_eventDisposer);
}

void GuildMissionModel::OnGuildEventUpdated() {
    _requiresAppUpdate.Set(false);
    const std::shared_ptr<const SocialData>& data = _social.Data().Value();
    // Leaves _eventDataInitialized as it is, so the feature keeps waiting until a social update
    // brings initialized data.
    if (!_currentEvent || !data || !data->IsInitialized)
        return;
    const std::string last = data->GuildData ? data->GuildData->LastGuildMissionId : "";
    // There is something to collect only if the guild's last mission is known and is not the
    // current one: with last "a" and current "b" it is true, with "a" and "a" or an empty last it
    // is false.
    _canCollectReward.Set(!last.empty() && last != _currentEvent->Id);
    // A mission without an id counts as no mission. The flag is still raised, so that nobody waits
    // for it.
    if (_currentEvent->Id.empty()) {
        _currentEvent.reset();
        _isActive.Set(false);
        _eventDataInitialized.Set(true);
        _persistence.ResetGuildEvent("");
        return;
    }
    // Social updates pass here repeatedly, so the record is reset only for a different id; an
    // unconditional reset would hit the mission in progress.
    if (_currentEvent->Id != _persistence.GuildEventId().Value())
        _persistence.ResetGuildEvent(_currentEvent->Id);
    // A copy, because UpdateTimers below may move on to the next mission and replace or empty
    // _currentEvent while this method still needs the old values.
    const GuildMissionSettings event = *_currentEvent;
    KeepPlayedLeagueSettings(event);
    UpdateTimers(_serverTime.LastReceivedTime().Value());
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    // An ended mission publishes no dates and schedules no reminder; UpdateTimers may already have
    // set up its successor.
    if (now < event.StartTime() || now < event.EndTime()) {
        _eventStartEndDates.Set({event.StartTime(), event.EndTime()});
        SchedulePushNotifications(event.StartTime(), event.EndTime());
    }
    _eventDataInitialized.Set(true);
}

// The reward tracks of the schedule in force go with the mission's record while it has not ended, an operator's change
// during it too, so that the ended mission is settled from what it was played for. A bundle that comes after its end
// may change them for the missions after it: the server time stays where it was until the backend answers, and so,
// at a launch, may still lie before the end while the device's clock does not.
void GuildMissionModel::KeepPlayedLeagueSettings(const GuildMissionSettings& event) {
    const std::int64_t end = event.EndTimeTicks;
    // Both clocks must lie before the end. With an end at 200, a server time still at 150 and a
    // device clock at 210, nothing is kept. An empty schedule does not replace tracks kept
    // earlier.
    if (_serverTime.LastReceivedTime().Value().UtcTicks() < end && _clock.UtcNow().UtcTicks() < end &&
        !Config().LeagueSettings.empty())
        _persistence.KeepPlayedLeagueSettings(event.Id, Config().LeagueSettings);
}

void GuildMissionModel::UpdateTimers(DateTimeOffset serverTime) {
    if (!_currentEvent) {
        _countdownTimer.Cancel();
        return;
    }
    const std::int64_t now = serverTime.UtcTicks();
    // The start belongs to the mission and the end does not. With a start at 100 s and an end at
    // 160 s, a server time of 40 counts 60 s down to the start, 100 is active with 60 s left, and
    // 160 is over.
    _isActive.Set(_currentEvent->StartTimeTicks <= now && now < _currentEvent->EndTimeTicks);
    if (now < _currentEvent->StartTimeTicks)
        return _countdownTimer.StartFromNow((_currentEvent->StartTime() - serverTime).TotalSeconds());
    if (now < _currentEvent->EndTimeTicks)
        return _countdownTimer.StartFromNow((_currentEvent->EndTime() - serverTime).TotalSeconds());
    _countdownTimer.Cancel();
    // Reached only when the mission is over, and picks the next one by the last received server
    // time.
    TryStartNextEvent();
}

// The production setting takes precedence over the build type. The result has the form guilds
// collection, guild id, missions collection; the caller appends the mission id.
std::string GuildMissionModel::MissionsCollection(const std::string& guildId) const {
    const std::string guilds = _backend.UseProductionServerSettings()
                                   ? DocumentStorePaths::GuildsProduction
                                   : DocumentStorePaths{_environment.IsDebugBuild()}.Guilds();
    return guilds + "/" + guildId + "/" + DocumentStorePaths::GuildMissions;
}

void GuildMissionModel::ListenToEventProgress(const std::string& guildId, const std::string& missionId) {
    IDocumentStoreClient* documents = _cloud.DocumentStore();
    // With nothing to listen to, the progress is empty but settled, so Initialized does not wait
    // for a snapshot that cannot come.
    if (guildId.empty() || missionId.empty() || !documents) {
        ClearProgress();
        _eventProgressInitialized.Set(true);
        return;
    }
    _eventProgressInitialized.Set(false);
    _listener = documents->Listen(
        MissionsCollection(guildId) + "/" + missionId,
        [this, guildId, missionId](const std::optional<CloudDocument>& document) {
            std::shared_ptr<const GuildEventProgressData> progress;
            if (document) {
                try {
                    progress = std::make_shared<const GuildEventProgressData>(
                        ParseRecord<GuildEventProgressData>(document->Json, JsonFormat::Wire()));
                } catch (const DataError& error) {
                    _logger.Error("The mission's progress does not read: {}", error.what());
                }
            }
            // A missing document and one that does not parse end the same way, with cleared
            // progress; only a parsed one is backed up, so a bad snapshot does not overwrite the
            // last good league and points.
            if (progress) {
                _eventProgressData.Set(progress);
                _persistence.BackupMissionLeagueAndPoints(missionId, progress->GuildLeague,
                                                          progress->GuildMissionPoints);
                _eventXp.Set(SumOfContributions(*progress));
            } else {
                ClearProgress();
            }
            // Started after the points are set, because the sync takes _eventXp as its value from
            // before the sync. It is not awaited, so a slow backend does not hold up the progress.
            TrySyncProgress(guildId, missionId).Forget();
            _eventProgressInitialized.Set(true);
        },
        [this](const CloudError& error) {
            _logger.Log("The mission's progress is no longer heard: {}", error.what());
        });
}

void GuildMissionModel::ClearProgress() {
    _eventProgressData.Set(nullptr);
    _eventXp.Set(0);
}

void GuildMissionModel::DetachListener() {
    _listener.Dispose();
    _listener = {};
    ClearProgress();
}

// Both ids are taken by value: the coroutine still uses them after its first wait, when a caller's
// strings may be gone.
Task<> GuildMissionModel::TrySyncProgress(std::string guildId, std::string missionId) {
    if (_syncInProgress)
        co_return;
    // A snapshot that arrives during a sync starts no second one, so the same runs are not sent
    // twice at once. The guard lowers the flag on every way out, including early returns and
    // exceptions.
    _syncInProgress = true;
    const Finally done([this] { _syncInProgress = false; });
    co_await TrySyncPreviousMission(guildId, missionId);
    // Read after the previous mission's request, so runs saved during that wait are included.
    std::vector<Runs> runs = _persistence.RunsToBePersisted();
    if (runs.empty())
        co_return;
    // Keeps the points from before the sent runs count. With 300 points and a waiting run worth
    // 50, this stays 300 when a later snapshot brings 350.
    _eventXpBeforeSync.Set(_eventXp.Value());
    const BackendResult<RegisterGuildMissionRunResponse> result = co_await _backend.RegisterGuildRun(
        {.GuildId = guildId, .MissionId = missionId, .Runs = std::move(runs)}, Disposer().Token());
    // On a failure the runs stay unsynced and go out again with a later snapshot.
    if (result.Success() && result.Data.Runs)
        _persistence.SetRunsSynced(*result.Data.Runs);
}

// Runs played before the previous mission ended whose registration met an outage, or waited for a snapshot that came
// only once the mission had moved on. The backend still takes them for a while after the end; once it refuses them
// for good they are given up, so that they are not sent at every snapshot.
Task<> GuildMissionModel::TrySyncPreviousMission(std::string guildId, std::string missionId) {
    auto [previousId, runs] = _persistence.PreviousRunsToBePersisted();
    // Runs saved under the mission now listened to are not sent from here.
    if (runs.empty() || previousId == missionId)
        co_return;
    // The ids are copied first because the runs are moved into the request, and a refusal needs
    // the ids afterwards.
    std::vector<int> runIds;
    runIds.reserve(runs.size());
    for (const Runs& run : runs)
        runIds.push_back(run.RunId);
    const BackendResult<RegisterGuildMissionRunResponse> result = co_await _backend.RegisterGuildRun(
        {.GuildId = guildId, .MissionId = previousId, .Runs = std::move(runs)}, Disposer().Token());
    // A success marks the runs the backend names, an error code from the backend marks all that
    // were sent, and any other failure marks none, so they are tried again.
    if (result.Success() && result.Data.Runs)
        _persistence.SetPreviousRunsSynced(*result.Data.Runs);
    else if (result.ResultType == BackendResultType::BackendErrorCode)
        _persistence.SetPreviousRunsSynced(runIds);
}

// Tickets come first, then gems, then the cooldown. With no ticket and a limit of 3, 2 bought
// tickets still give Gems and 3 give Cooldown, which in turn raises _isFinishedOrCantPlay.
void GuildMissionModel::UpdatePlayPayment() {
    if (_currencies.GetCurrency(CurrencyType::GuildEventTicket).Value() > 0)
        return _playPayment.Set(PlayPaymentType::Tickets);
    _playPayment.Set(_persistence.EventTicketsBoughtWithGems().Value() < _config.MaxExtraTickets
                         ? PlayPaymentType::Gems
                         : PlayPaymentType::Cooldown);
}

// The caller negates the result, so each early false, for no guild or no league settings, makes
// IsComplete true.
bool GuildMissionModel::HasNotReachedRequiredPoints() const {
    const std::shared_ptr<const SocialData>& data = _social.Data().Value();
    if (!data || data->GuildId.value_or("").empty())
        return false;
    if (Config().LeagueSettings.empty())
        return false;
    // A guild id without its summary has no league yet: the first one's track counts.
    return !Config()
                .GetLeagueSettings(data->GuildData ? data->GuildData->GuildLeague : 1)
                .IsLastTierReached(_eventXp.Value());
}

void GuildMissionModel::SchedulePushNotifications(DateTimeOffset start, DateTimeOffset end) {
    // The state is checked beside the id, as a guild id alone does not prove that the player has
    // joined.
    if (!GuildId().empty() && _guild.State().Value() == GuildMembershipState::Joined)
        ScheduleTicketExpirationNotification(start, end);
}

void GuildMissionModel::ScheduleTicketExpirationNotification(DateTimeOffset start, DateTimeOffset end) {
    // Kept as the balance this reminder was planned for; the subscription at the end compares with
    // it.
    const std::int64_t seen = _currencies.GetCurrency(CurrencyType::GuildEventTicket).Value();
    if (seen <= 0)
        return;
    const DateTimeOffset now = _clock.LocalNow();
    const DateTimeOffset today = _clock.AsLocal(now.Date() + TimeSpan::FromHours(ReminderHour));
    // At 15:00 the reminder falls on 18:00 today, 10,800 seconds ahead. At 18:00 sharp the
    // comparison fails, so it falls on 18:00 tomorrow, 86,400 seconds ahead on a day of 24 hours.
    const DateTimeOffset fire =
        now < today ? today : _clock.AsLocal(now.Date().AddDays(1) + TimeSpan::FromHours(ReminderHour));
    // The reminder must fall strictly inside the mission; one due exactly at the start or the end
    // is not scheduled.
    if (!(fire > start && fire < end))
        return;
    _pushes.ScheduleNotification(PushNotificationType::GuildMissionTicketExpiresSoon, (fire - now).TotalSeconds());
    _ticketExpirationSubscription.Dispose();
    // The first balance other than the seen one runs this method again, which plans from the new
    // balance. First() ends the old subscription, so changes do not pile up handlers.
    _ticketExpirationSubscription =
        _currencies
            .GetCurrency(CurrencyType::GuildEventTicket)

            .Filter([seen](std::int64_t balance) { return balance != seen; })
            .First()
            .Subscribe([this, start, end] { ScheduleTicketExpirationNotification(start, end); });
}

} // namespace brackwold
