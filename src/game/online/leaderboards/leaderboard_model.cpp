#include "game/online/leaderboards/leaderboard_model.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/app/time/i_time_provider.h"
#include "game/localisation/script_localization.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/online/social/i_social_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

#include <cmath>

#include <fmt/format.h>

namespace brackwold {

namespace {

// Only these modes are gathered for upload. A mode left out here is not sent even by a forced
// sync.
constexpr GameMode UploadedModes[] = {GameMode::Normal, GameMode::Hard, GameMode::Dungeon};

} // namespace

// --- Service ------------------------------------------------------------------------------------------------------

std::string LeaderboardService::DateSeason() const {
    // The device's month in its own zone, in plain digits whatever its locale.
    const DateTimeOffset local = _clock.ToLocal(_time.UtcNow());
    // Both parts are zero-padded, so year 2031 and month 3 give "203103". Near the end of a month
    // the zone decides the season: at 23:30 UTC on 31 March, a device two hours ahead already asks
    // for April.
    return fmt::format("{:04}{:02}", local.Year(), local.Month());
}

// Both values are read at the moment of the call, so a sign-in or a reconnection counts from the
// next request on.
bool LeaderboardService::CanCall() const {
    return _authentication.IsAuthenticated().Value() && _network.IsConnected().Value();
}

// An empty list may mean signed out, offline, a failed call or a board with no rows; callers
// cannot tell these apart.
Task<std::vector<ChapterLeaderboardDTO>>
LeaderboardService::RetrieveLeaderboard(int chapter, GameMode mode, CancellationToken token, bool showRealPosition) {
    if (!CanCall())
        co_return {};
    const auto result = co_await _backend.RetrieveLeaderboard(
        {DateSeason(), chapter, static_cast<int>(mode), showRealPosition, _remoteConfig.MaxLeaderboardEntries()},
        token);
    std::vector<ChapterLeaderboardDTO> rows;
    // The list and each row in it may be missing. Missing rows are skipped, so the result can be
    // shorter than the list received.
    if (result.Success() && result.Data.Entries)
        for (const auto& row : *result.Data.Entries)
            if (row)
                rows.push_back(*row);
    co_return rows;
}

// Zero stands both for no participants and for a count that could not be read.
Task<int> LeaderboardService::RetrieveLeaderboardTotalParticipants(int chapter, GameMode mode,
                                                                   CancellationToken token) {
    if (!CanCall())
        co_return 0;
    const auto result =
        co_await _backend.RetrieveLeaderboardTotalUserCount({DateSeason(), chapter, static_cast<int>(mode)}, token);
    co_return result.Success() ? result.Data.TotalUserCount : 0;
}

Task<bool> LeaderboardService::UpdateLeaderboard(std::vector<std::optional<LeaderboardDTO>> entries,
                                                 CancellationToken token) {
    // Holding the pointer keeps one document for the check and for the fields sent, even if a
    // newer one is published meanwhile.
    const std::shared_ptr<const SocialData> social = _social.Data().Value();
    if (!CanCall() || !social->IsInitialized)
        co_return false;
    // The backend takes the name, picture and pass from the document; these are sent as the request has them.
    const auto result = co_await _backend.UpdateLeaderboard(
        {std::move(entries), DateSeason(), WrittenOrNone(social->Name), social->Picture, social->BattlePass}, token);
    co_return result.Success();
}

// --- Model --------------------------------------------------------------------------------------------------------

void LeaderboardModel::Initialize() {
    // This overwrites the flag, so KeepBoards takes effect only when called after Initialize.
    _disableCache = _environment.IsDebugBuild();
    // A high score made before uploads are possible starts nothing here. A later sync can still
    // find it, because each sync reads the stored scores and not the event.
    _progress.NewHighScore()
        .Filter([this](const auto&) { return CanUpload(); })
        .Subscribe([this](const auto&) { SyncLeaderBoardScores(false).Forget(); })
        .AddTo(_disposer);
    // A forced sync skips CanUpload; the service makes the same checks and answers false when the
    // player is not ready.
    _social.TriggerLeaderboardSync().Subscribe([this] { SyncLeaderBoardScores(true).Forget(); }).AddTo(_disposer);
    _social.Data()
        .Subscribe([this](const std::shared_ptr<const SocialData>&) {
            // Kept rows carry names, pictures and the player's own entry, which a new social
            // document may have made stale.
            _cache.clear();
            if (_syncWanted && CanUpload()) {
                // The wish is spent before the upload starts, so the next document does not start
                // a second one.
                _syncWanted = false;
                SyncLeaderBoardScores(false).Forget();
            }
        })
        .AddTo(_disposer);
}

// The connection is left out on purpose of this check: when offline, the service refuses the
// upload and the scores stay unsynced.
bool LeaderboardModel::CanUpload() const {
    return _authentication.IsAuthenticated().Value() && _social.Data().Value()->IsInitialized;
}

// Several calls made before the player is ready fold into one flag, and so into one upload later.
void LeaderboardModel::SyncHighScores() {
    if (CanUpload()) {
        SyncLeaderBoardScores(false).Forget();
        return;
    }
    _syncWanted = true;
}

// Unforced, this sends only unsynced scores above zero; forced, it sends every stored score of the
// uploaded modes. Scores are rounded to whole numbers, and under the default rounding mode halves
// go to the even one: 1250.5 is sent as 1250, 1251.5 as 1252.
Task<> LeaderboardModel::SyncLeaderBoardScores(bool forceSync) {
    std::vector<std::optional<LeaderboardDTO>> entries;
    for (const GameMode mode : UploadedModes)
        for (const auto& [chapter, best] : _progress.GetBestScores(mode))
            if (forceSync || (!best.IsSynced && best.Score > 0))
                entries.push_back(LeaderboardDTO{static_cast<int>(mode), chapter,
                                                 static_cast<std::int64_t>(std::nearbyint(best.Score))});
    if (entries.empty())
        co_return;
    if (_environment.IsDebugBuild()) {
        std::string text = "Syncing Leaderboard\n\n";
        for (const auto& entry : entries)
            text += fmt::format("{} - {} - {}\n", EnumName(static_cast<GameMode>(entry->GameMode)), entry->Chapter,
                                entry->Highscore);
        _logger.Log("{}", text);
    }
    // The list is copied into the call, not moved, because the loop below still needs it. On
    // failure no mark changes, so unsynced scores go out again with the next sync.
    if (!co_await _service.UpdateLeaderboard(entries, _disposer.Token()))
        co_return;
    for (const auto& entry : entries)
        _progress.SetHighScoreSyncState(static_cast<GameMode>(entry->GameMode), entry->Chapter, true);
}

Task<std::vector<ChapterLeaderboardDTO>>
LeaderboardModel::RetrieveLeaderboard(int chapter, GameMode mode, CancellationToken token, bool showRealPosition) {
    // Taken before the request, so a board's age counts from when it was asked for, not from when
    // it arrived.
    const DateTimeOffset now = _time.UtcNow();
    // The comparison is strict: a board asked for at 10:00:00 is served until just before
    // 10:05:00, and at 10:05:00 it is read again.
    if (!_disableCache)
        if (const auto cached = _cache.find({mode, chapter});
            cached != _cache.end() && cached->second.first.AddMinutes(CacheMinutes) > now)
            co_return cached->second.second;
    std::vector<ChapterLeaderboardDTO> rows =
        co_await _service.RetrieveLeaderboard(chapter, mode, token, showRealPosition);
    if (rows.empty())
        co_return std::vector{OwnRow(chapter, mode)};
    // This condition is the exact opposite of the one for serving, so no board that is still
    // servable is dropped. Boards are stored even while the cache is off, so KeepBoards can serve
    // them at once.
    std::erase_if(_cache, [&](const auto& kept) { return kept.second.first.AddMinutes(CacheMinutes) <= now; });
    _cache[{mode, chapter}] = {now, rows};
    co_return rows;
}

Task<int> LeaderboardModel::RetrieveLeaderboardTotalParticipants(int chapter, GameMode mode, CancellationToken token) {
    co_return co_await _service.RetrieveLeaderboardTotalParticipants(chapter, mode, token);
}

ChapterLeaderboardDTO LeaderboardModel::OwnRow(int chapter, GameMode mode) {
    ChapterLeaderboardDTO row;
    if (const BestScore* best = _progress.GetBestScores(mode).Find(chapter))
        row.Highscore = static_cast<std::int64_t>(best->Score);
    // A missing name and an empty one both end up as the localized word for "you".
    const PlayerText name = _social.Data().Value()->Name.value_or("");
    row.Name = name.IsEmpty() ? ScriptLocalization::you() : name;
    row.Key = _authentication.UserId();
    row.IsOwner = true;
    return row;
}

// --- Monthly reset ------------------------------------------------------------------------------------------------

void HighScoreResetModel::Initialize() {
    // Subscribed before the early return below, so a reset that comes during play is handled
    // however the start went.
    _reset.OnReset().Subscribe([this] { _progress.ResetHighScore(); }).AddTo(_disposer);
    // The start date of the pass in progress is what the strategy judges by. A start that resets
    // asks for no upload.
    if (_reset.ShouldReset(_battlePass.InProgressPassStartedDate())) {
        _progress.ResetHighScore();
        return;
    }
    // The social document may not be ready this early; the model then remembers the request.
    _leaderboards.SyncHighScores();
}

const ReactiveProperty<double>& HighScoreResetModel::SecondsToReset() const {
    return _reset.SecondsToReset();
}

} // namespace brackwold
