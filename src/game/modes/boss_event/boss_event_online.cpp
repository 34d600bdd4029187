// The online side of the boss event: the group, the score upload and the group's board.
#include "base/lifetime/cancellation.h"
#include "base/lifetime/disposable.h"
#include "game/modes/boss_event/boss_event_feature_model.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/i_backend_model.h"
#include "game/online/social/i_dummy_social_player_model.h"
#include "game/online/social/i_social_model.h"

#include <algorithm>
#include <limits>

namespace brackwold {

// Takes in each social document: the group is stored first because the upload reads GroupId from
// the record. A document without a group, or one not yet initialized, leaves the record as it is.
void BossEventFeatureModel::OnSocialData(const SocialData& data) {
    if (!data.BossDungeonGroup || !data.IsInitialized)
        return;
    const BossDungeonGroupData& group = *data.BossDungeonGroup;
    UpdateGroupId(group.EventID.value_or(""), group.League, group.GroupID.value_or(""));
    TryUploadScore();
}

// Acts only when the group changes, so a repeated document with the same group raises no
// notification and does not touch LeagueOnStart. An empty groupId clears a group that was set.
void BossEventFeatureModel::UpdateGroupId(const std::string& eventId, int league, const std::string& groupId) {
    BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
    if (eventId.empty() || !record || record->GroupId == groupId)
        return;
    record->GroupId = groupId;
    record->LeagueOnStart = league;
    // The visible event and the panels look again, though the state is the same.
    UpdateVisibleEvent(_state.Value());
    // The state's value is unchanged, so a plain set might tell nobody; it is forced after
    // UpdateVisibleEvent so that listeners read the refreshed event.
    _state.SetAndForceNotify(_state.Value());
}

Task<BackendResult<RegisterBossEventParticipationResponse>>
BossEventFeatureModel::RegisterInBossEvent(std::string eventId, int league) {
    // Holding the shared pointer keeps this document alive and unchanged even if a newer one
    // replaces it.
    const std::shared_ptr<const SocialData> data = _social.Data().Value();
    // The social document comes some time after the sign-in: until then there is nothing to register with.
    if (!data || !data->IsInitialized)
        co_return BackendResult<RegisterBossEventParticipationResponse>(
            BackendStatus::CreateException("The social document has not arrived"));
    RegisterParticipationRequest request{.EventID = eventId,
                                         .League = league,
                                         .Name = WrittenOrNone(data->Name),
                                         .Picture = data->Picture,
                                         .BattlePass = data->BattlePass};
    BackendResult<RegisterBossEventParticipationResponse> result =
        co_await _backend.RegisterBossEventParticipation(std::move(request), Disposer().Token());
    // On success the group is stored just as if it had come with a social document. A failure
    // leaves the record alone and goes back to the caller.
    if (result.Success())
        UpdateGroupId(eventId, league, result.Data.GroupID.value_or(""));
    co_return result;
}

// Cheap gate before the upload: it needs a current event, a group, and a best score not yet sent.
// UploadScoreAsync takes the id by value, because the coroutine may outlive this reference.
void BossEventFeatureModel::TryUploadScore() {
    const std::string& id = CurrentId().Value();
    const BossEventSavegame* record = id.empty() ? nullptr : _persistence.TryGetSavegame(id);
    if (!record || record->GroupId.empty() || record->ScoreSynced)
        return;
    UploadScoreAsync(id).Forget();
}

Task<> BossEventFeatureModel::UploadScoreAsync(std::string eventId) {
    // One upload loop at a time. A second call can leave at once because the running loop compares
    // the best score again after its answer arrives.
    if (_uploadScoreInProgress)
        co_return;
    _uploadScoreInProgress = true;
    // Clears the flag on every way out, exceptions included; otherwise no later score could be
    // uploaded.
    const Finally done([this] { _uploadScoreInProgress = false; });

    // A better score that comes while one is on its way is sent after it.
    for (;;) {
        // Looked up again on each pass, since the record, its group or its best score may have
        // changed during the awaits of the pass before.
        const BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
        const std::shared_ptr<const SocialData> data = _social.Data().Value();
        if (!record || record->ScoreSynced || record->GroupId.empty() || !data || !data->IsInitialized)
            co_return;
        RegisterPointsRequest request{.EventID = record->Id,
                                      .GroupID = record->GroupId,
                                      .League = record->LeagueOnStart,
                                      .RunId = record->BestScoreRunId,
                                      .Points = record->BestScore,
                                      .Name = WrittenOrNone(data->Name),
                                      .Picture = std::to_string(static_cast<int>(record->BestScoreHeroId)),
                                      .BattlePass = data->BattlePass};
        // Kept apart because the request is moved into the call below, and the answer must be
        // compared with what was really sent.
        const std::int64_t sent = request.Points;
        if (!co_await _backendModel.GetServerSettings())
            co_return;
        if (Disposer().Token().IsCancellationRequested())
            co_return;
        // The fresh server time may have ended the event: its score is no longer wanted.
        if (eventId != CurrentId().Value())
            co_return;
        const BackendResult<EmptyResponse> result =
            co_await _backend.RegisterBossEventScore(std::move(request), Disposer().Token());
        if (!result.Success())
            co_return;
        // Found anew after the await rather than reusing the earlier pointer: the event's record
        // may have been dropped meanwhile.
        BossEventSavegame* sentRecord = _persistence.TryGetSavegame(eventId);
        if (!sentRecord)
            co_return;
        // Marks the score as synced only if it is still the best. If 500 was sent and a run
        // reached 700 meanwhile, the flag stays false and the next pass sends 700.
        if (sentRecord->BestScore == sent) {
            sentRecord->ScoreSynced = true;
            TryRefreshLeaderboard(eventId);
            co_return;
        }
    }
}

// Creates the event's board on first use, holding an empty list rather than a null pointer, so
// readers can dereference the value at once. The property sits behind a unique_ptr, so its address
// does not depend on where the container keeps the entry.
ReactiveProperty<BossEventLeaderboard>& BossEventFeatureModel::Leaderboard(const std::string& eventId) {
    if (std::unique_ptr<ReactiveProperty<BossEventLeaderboard>>* found = _lastLeaderboardReceived.Find(eventId))
        return **found;
    return *_lastLeaderboardReceived.Add(eventId, std::make_unique<ReactiveProperty<BossEventLeaderboard>>(
                                                      std::make_shared<const std::vector<LeaderboardEntry>>()));
}

const ReactiveProperty<BossEventLeaderboard>& BossEventFeatureModel::GetLeaderboard(const std::string& eventId) {
    return Leaderboard(eventId);
}

void BossEventFeatureModel::TryRefreshLeaderboard(const std::string& eventId) {
    const BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
    if (eventId.empty() || !record || record->GroupId.empty())
        return;
    // Shows the player's own best on the board already held before the request goes out; the
    // answer then replaces that board.
    PlaceOwnBest(eventId);
    RefreshLeaderboardAsync(eventId, record->LeagueOnStart, record->GroupId).Forget();
}

Task<BackendResult<GetBossEventLeaderboardResponse>>
BossEventFeatureModel::RefreshLeaderboardAsync(std::string eventId, int league, std::string groupId) {
    // The id is copied into the request, not moved, because it is needed again after the await to
    // find the board.
    BackendResult<GetBossEventLeaderboardResponse> result = co_await _backend.GetBossEventLeaderboard(
        GetLeaderboardRequest{.EventID = eventId, .GroupID = groupId, .League = league}, Disposer().Token());
    if (result.Success()) {
        std::vector<LeaderboardEntry> entries = result.Data.Entries.value_or(std::vector<LeaderboardEntry>{});
        const int count = static_cast<int>(entries.size());
        // Fills up a board that has at least one real entry; an empty one stays empty. With a
        // maximum of 30 and 12 real entries, 18 dummies are asked for.
        if (_enableDummyLeaderboardEntries && count > 0 && count < _maxLeaderboardEntries)
            for (const auto& [id, dummy] : _dummies.GetOrCreateDummyPlayers(_maxLeaderboardEntries - count))
                entries.push_back(_dummies.GetBossEventLeaderboardEntry(id));
        const std::string userId = _social.UserId();
        // Reads the front before the sort, so it is the order of the backend that counts here.
        // Dummies were appended at the back and cannot be the front of a board that had entries.
        _isValidFirstPlace.Set(!entries.empty() && entries.front().UID == userId && entries.front().Highscore > 0);
        // Higher scores first; among equal scores the earlier timestamp wins, and full ties keep
        // the order they came in. PlaceOwnBest relies on this descending order.
        std::ranges::stable_sort(entries, [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
            if (a.Highscore != b.Highscore)
                return a.Highscore > b.Highscore;
            return a.HighscoreAchievedTimestamp < b.HighscoreAchievedTimestamp;
        });
        Leaderboard(eventId).Set(std::make_shared<const std::vector<LeaderboardEntry>>(std::move(entries)));
        // The answer may predate the latest run, so the player's best is laid over the new board
        // again.
        PlaceOwnBest(eventId);
    } else if (result.ResultType == BackendResultType::BackendErrorCode &&
               result.ErrorCode == static_cast<int>(BackendResponseCodes::BossDungeonGroupNotFound)) {
        // With the group cleared, TryUploadScore and TryRefreshLeaderboard return early until a
        // group is assigned again.
        UpdateGroupId(eventId, CurrentLeague().Value(), std::string());
        _isValidFirstPlace.Set(false);
    }
    co_return result;
}

// A run's best is on the panel at once, while its upload and the board's next answer take a few seconds: the board of
// the running event shows the player at that best meanwhile, so that the top places and his rank agree with it. A
// finished event's board is the group's last word, and is left as it came.
void BossEventFeatureModel::PlaceOwnBest(const std::string& eventId) {
    const BossEventSavegame* record = _persistence.TryGetSavegame(eventId);
    const std::shared_ptr<const SocialData> data = _social.Data().Value();
    const BossEventLeaderboard& board = Leaderboard(eventId).Value();
    // Applies only to the running event with a score above zero. An empty board is left empty
    // instead of showing the player alone.
    if (!record || record->BestScore <= 0 || eventId != CurrentId().Value() || !_isActive.Value() || board->empty())
        return;
    const std::string userId = _social.UserId();
    // Works on a copy: the published list is const and shared, and others may still be reading it.
    std::vector<LeaderboardEntry> entries = *board;
    auto own = std::ranges::find_if(entries, [&](const LeaderboardEntry& entry) { return entry.UID == userId; });
    // The board already has this score or a better one, so its entry and real timestamp stay.
    if (own != entries.end() && own->Highscore >= record->BestScore)
        return;
    // Copied out before the erase below, which invalidates the iterator. An existing entry keeps
    // its name and battle pass; a new one takes them from the social document, if there is one.
    LeaderboardEntry best = own == entries.end() ? LeaderboardEntry{.UID = userId} : *own;
    if (own != entries.end()) {
        entries.erase(own);
    } else if (data) {
        best.Name = data->Name;
        best.BattlePass = data->BattlePass;
    }
    best.Highscore = record->BestScore;
    best.Picture = std::to_string(static_cast<int>(record->BestScoreHeroId));
    // Reached just now: after everyone who reached it before.
    best.HighscoreAchievedTimestamp = std::numeric_limits<std::int64_t>::max();
    // Finds the first strictly lower score, so equal ones stay ahead. A best of 500 goes into 800,
    // 500, 300 just before the 300; if nobody is lower, it goes to the end.
    const auto after =
        std::ranges::find_if(entries, [&](const LeaderboardEntry& entry) { return entry.Highscore < best.Highscore; });
    entries.insert(after, std::move(best));
    Leaderboard(eventId).Set(std::make_shared<const std::vector<LeaderboardEntry>>(std::move(entries)));
}

} // namespace brackwold
