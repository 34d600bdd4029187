/*
 * Keeps the player's progress in guild missions: each finished run is stored as unregistered,
 * listed for sending, and marked once it is synced. Starting another mission moves a played one
 * into the single previous slot, where its unsent runs and its rewards can still be reached. Calls
 * that name a mission by id look it up in these two records and fall back to a default when
 * neither matches.
 */
#include "game/online/guilds/guild_persistence.h"

#include "game/app/platform/i_environment_provider.h"
#include "game/online/social/i_social_model.h"
#include "game/run/statistics/statistics_savegame.h"

#include <limits>

namespace brackwold {

void GuildPersistence::Initialize() {
    // The social document names the guild as soon as the backend has let the player in, in every scene.
    _social.Data()
        .Subscribe([this](const std::shared_ptr<const SocialData>& data) {
            // A missing guild id counts as an empty one, and both give false, as does a document
            // that is not initialized yet.
            _isInGuild.Set(data->IsInitialized && !data->GuildId.value_or("").empty());
        })
        .AddTo(_disposer);
}

void GuildPersistence::ResetGuildEvent(const std::string& guildEventId) {
    // Must come before the id is set, since the properties below write into _current itself. With
    // 3 runs in A, a reset to B keeps A as the previous mission; if B is never played, a reset to
    // C still leaves A there.
    if (!_current.GuildEventId.empty() && _current.RunsCompleted > 0)
        _savegame.PreviousParticipatedEvent = _current;
    _eventId.Set(guildEventId);
    _welcomeShown.Set(false);
    _runsCompleted.Set(0);
    _tickets.Set(0);
    // Run ids start again from 0 in the new mission, so scores left here would be listed as its
    // runs.
    _current.Scores.Clear();
    _statistics.RunsInCurrentGuildEvent = 0;
    _statistics.GuildPointsInCurrentEvent = 0;
    // A bought offer's gift that is still queued keeps its id, or it could never be posted.
    if (!_queueGift.Value())
        _iapBought.Set("");
    _current.LastLeagueAndPoints = {};
    _current.PlayedLeagueSettings.reset();
}

void GuildPersistence::PersistRun(const std::string&, int guildPoints) {
    int runId = _current.RunsCompleted;
    // Debug builds share ids across reinstalls and cheats, so there a run takes a random id; one that is taken already
    // draws again rather than write over another run.
    if (_environment.IsDebugBuild())
        do
            runId = _debugRunIds.Next(0, std::numeric_limits<int>::max());
        while (_current.Scores.ContainsKey(runId));
    // The id is the count before this run: the first run gets 0 and the count becomes 1. The score
    // is stored before the count is set, so whoever reacts to the count finds it.
    _current.Scores.SetValue(runId, {guildPoints, false});
    _runsCompleted.Set(_current.RunsCompleted + 1);
}

namespace {

// With scores 0: {50, true} and 1: {30, false}, the result is the single run {1, 30}. A run is
// listed again on later calls until it is marked, so a failed send can be repeated.
std::vector<Runs> Unregistered(const GuildEventSavegame& event) {
    std::vector<Runs> runs;
    for (const auto& [runId, score] : event.Scores)
        if (!score.Item2)
            runs.push_back({runId, score.Item1});
    return runs;
}

void MarkRegistered(GuildEventSavegame& event, const std::vector<int>& runIds) {
    // Ids without a score are skipped, and marking a run twice changes nothing.
    for (const int runId : runIds)
        if (GuildRunScore* score = event.Scores.Find(runId))
            score->Item2 = true;
}

} // namespace

std::vector<Runs> GuildPersistence::RunsToBePersisted() const {
    return Unregistered(_current);
}

// Run ids are unique only within one mission, so these must come from RunsToBePersisted; those of
// the previous mission go to SetPreviousRunsSynced.
void GuildPersistence::SetRunsSynced(const std::vector<int>& runIds) {
    MarkRegistered(_current, runIds);
}

std::pair<std::string, std::vector<Runs>> GuildPersistence::PreviousRunsToBePersisted() const {
    const GuildEventSavegame& previous = _savegame.PreviousParticipatedEvent;
    if (previous.GuildEventId.empty() || previous.GuildEventId == _current.GuildEventId)
        return {};
    return {previous.GuildEventId, Unregistered(previous)};
}

void GuildPersistence::SetPreviousRunsSynced(const std::vector<int>& runIds) {
    MarkRegistered(_savegame.PreviousParticipatedEvent, runIds);
}

void GuildPersistence::ScheduleGuildIAPGift(const std::string& offerId) {
    // The id is set before the flag, so whoever reacts to the flag already reads the right offer.
    // There is one slot, and a later call replaces the id.
    _iapBought.Set(offerId);
    _queueGift.Set(true);
}

bool GuildPersistence::CanCollectRewards(const std::string& guildEventId) const {
    return _savegame.CanCollectRewards(guildEventId);
}

void GuildPersistence::AddEventIdToCollectedRewards(const std::string& guildEventId) {
    // No check for duplicates is needed here: CanCollectRewards only asks whether the id is
    // present.
    _savegame.CollectedRewards.push_back(guildEventId);
}

void GuildPersistence::BackupMissionLeagueAndPoints(const std::string& guildEventId, int league, int points) {
    // An id that matches neither record is ignored without an error.
    if (GuildEventSavegame* event = _savegame.FindEvent(guildEventId))
        event->LastLeagueAndPoints = {league, points};
}

void GuildPersistence::KeepPlayedLeagueSettings(const std::string& guildEventId,
                                                std::vector<GuildMissionLeagueSettings> leagues) {
    if (GuildEventSavegame* event = _savegame.FindEvent(guildEventId))
        event->PlayedLeagueSettings = std::move(leagues);
}

const std::vector<GuildMissionLeagueSettings>*
GuildPersistence::PlayedLeagueSettings(const std::string& guildEventId) const {
    const GuildEventSavegame* event = _savegame.FindEvent(guildEventId);
    // The pointer leads into the savegame, so it must not be held across ResetGuildEvent or
    // KeepPlayedLeagueSettings. Null means an unknown mission or one without kept settings.
    return event && event->PlayedLeagueSettings ? &*event->PlayedLeagueSettings : nullptr;
}

std::pair<int, int> GuildPersistence::GetMissionLeagueAndPoints(const std::string& guildEventId) const {
    const GuildEventSavegame* event = _savegame.FindEvent(guildEventId);
    // The fallback of league 1 with 0 points is for an unknown mission; a known one returns what
    // its record holds, which is {0, 0} right after a reset.
    return event ? std::pair{event->LastLeagueAndPoints.Item1, event->LastLeagueAndPoints.Item2} : std::pair{1, 0};
}

bool GuildPersistence::HasParticipatedInGuildEvent(const std::string& guildEventId) const {
    const GuildEventSavegame* event = _savegame.FindEvent(guildEventId);
    return event && event->RunsCompleted > 0;
}

} // namespace brackwold
