/*
 * Runs the boss event's online cheats as coroutines that the overlay's actions start and let go.
 * The league change and the score reset first claim the operators' right, then ask the developers'
 * function, and touch the local records only after the service has reported success. All three
 * tasks share one transient disposer, which each clears before taking its token, so they are not
 * independent of one another. After waiting, the league change and the score reset check their
 * token before they write local state.
 */
#include "game/devtools/containers/boss_event_cheat_container.h"

#include "base/log/log.h"
#include "base/random/i_random.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/backend/i_cheat_backend_service.h"
#include "game/online/cloud/i_embedded_operator_rights.h"
#include "game/online/social/i_social_model.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace brackwold {

namespace {

// Throws when there is no social data or no group. The result refers into the data, so a caller
// must hold the shared pointer for as long as it uses the reference, or copy the group.
const BossDungeonGroupData& GroupOf(const std::shared_ptr<const SocialData>& data) {
    if (!data || !data->BossDungeonGroup)
        throw std::runtime_error("The player is in no boss event group");
    return *data->BossDungeonGroup;
}

} // namespace

BossEventCheatContainer::BossEventCheatContainer() {
    _league = _persistence.CurrentLeague().Value();
    // Entering a value only stores it, held between 1 and the highest league: with a highest
    // league of 5, 9 becomes 5 and 0 becomes 1. Nothing is sent until SetLeague is pressed.
    DeclareValue<int>(
        "League", [this] { return _league; },
        [this](int league) { _league = std::clamp(league, 1, _config.Config().MaxLeague()); }, 0);
    DeclareAction("SetLeague", [this] { ChangeLeague(_league).Forget(); }, 1);
    DeclareAction("RegisterPoints", [this] { RegisterPoints().Forget(); }, 2);
    DeclareAction("ClearScore", [this] { ClearScore().Forget(); }, 3);
    DeclareValue<bool>(
        "EnableDummyLeaderboardEntries", [this] { return _bossEvent.EnableDummyLeaderboardEntries(); },
        [this](bool enable) { _bossEvent.SetEnableDummyLeaderboardEntries(enable); }, 10);
    DeclareValue<int>(
        "MaxLeaderboardEntries", [this] { return _bossEvent.MaxLeaderboardEntries(); },
        [this](int entries) { _bossEvent.SetMaxLeaderboardEntries(entries); }, 10);
}

void BossEventCheatContainer::ClaimDeveloperRight() {
    // The rights are injected as optional, and without them the request goes out with whatever
    // right the account already has.
    if (_embedded)
        _embedded->GrantOperator();
}

Task<> BossEventCheatContainer::ChangeLeague(int league) {
    _transient.Clear();
    // Taken after Clear, so that the token belongs to this run and not to the one before.
    const CancellationToken token = _transient.Token();
    const std::shared_ptr<const SocialData> data = _social.Data().Value();
    // Without a group there is no event to move in.
    if (!data || !data->BossDungeonGroup || data->BossDungeonGroup->EventID.value_or("").empty())
        co_return;
    // The check above has ruled out an unset or empty id. The copy lives in the coroutine and
    // serves both requests.
    const std::string eventId = *data->BossDungeonGroup->EventID;
    ClaimDeveloperRight();
    // The service takes the player out of his group; the registration then places him in the league.
    const BackendResult<DeveloperRecordsResponse> left = co_await _developer.AdjustRecords(
        {.Action = DeveloperRecordAction::SetBossEventLeague, .EventID = eventId, .League = league}, token);
    if (!left.Success()) {
        // Stopping here keeps the player from being registered again after a failed request to
        // leave his group.
        LogWarning("The boss event's league was not changed: {}", left.ErrorMessage);
        co_return;
    }
    if (token.IsCancellationRequested())
        co_return;
    // This call takes no token, so cancellation has to be checked again once it returns. The kept
    // league changes only when the registration succeeded, and otherwise still names the former
    // one.
    const BackendResult<RegisterBossEventParticipationResponse> registered =
        co_await _feature.RegisterInBossEvent(eventId, league);
    if (!token.IsCancellationRequested() && registered.Success())
        _persistence.CurrentLeague().Set(league);
}

Task<> BossEventCheatContainer::RegisterPoints() {
    _transient.Clear();
    // Held in a local for the whole coroutine, because the group below is a reference into it.
    const std::shared_ptr<const SocialData> data = _social.Data().Value();
    const BossDungeonGroupData& group = GroupOf(data);
    RegisterPointsRequest request{
        .EventID = group.EventID,
        .GroupID = group.GroupID,
        .League = group.League,
        .RunId = 0,
        .Points = _random.Next(1, std::numeric_limits<int>::max()),
        .Name = WrittenOrNone(data->Name),
        .Picture = data->Picture,
        .BattlePass = data->BattlePass,
    };
    // The server keeps the player's best points only, as it does for a real fight.
    co_await _backend.RegisterBossEventScore(std::move(request), _transient.Token());
}

Task<> BossEventCheatContainer::ClearScore() {
    _transient.Clear();
    const CancellationToken token = _transient.Token();
    // Copied, not referenced: the shared pointer may be a temporary that ends with this statement,
    // while the ids are still needed after the wait.
    const BossDungeonGroupData group = GroupOf(_social.Data().Value());
    ClaimDeveloperRight();
    const BackendResult<DeveloperRecordsResponse> cleared = co_await _developer.AdjustRecords(
        {.Action = DeveloperRecordAction::ClearBossEventScore, .EventID = group.EventID, .GroupID = group.GroupID},
        token);
    if (!cleared.Success()) {
        LogWarning("The boss event's score was not cleared: {}", cleared.ErrorMessage);
        co_return;
    }
    // A player without an entry in his group keeps his best score here too.
    if (token.IsCancellationRequested() || !cleared.Data.Changed)
        co_return;
    // There may be no savegame for the event, in which case there is no local score to reset and
    // only the scene is loaded again.
    if (BossEventSavegame* record = _persistence.TryGetSavegame(group.EventID.value_or("")))
        record->BestScore = 0;
    _scenes.SwitchToMainScene();
}

} // namespace brackwold
