#include "game/devtools/containers/boss_event_cheat_container.h"

#include "base/random/i_random.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/social/i_social_model.h"

#include <limits>
#include <stdexcept>

namespace brackwold {

BossEventCheatContainer::BossEventCheatContainer() {
    DeclareAction("RegisterPoints", [this] { RegisterPoints().Forget(); }, 2);
    DeclareValue<bool>(
        "EnableDummyLeaderboardEntries", [this] { return _bossEvent.EnableDummyLeaderboardEntries(); },
        [this](bool enable) { _bossEvent.SetEnableDummyLeaderboardEntries(enable); }, 10);
    DeclareValue<int>(
        "MaxLeaderboardEntries", [this] { return _bossEvent.MaxLeaderboardEntries(); },
        [this](int entries) { _bossEvent.SetMaxLeaderboardEntries(entries); }, 10);
}

Task<> BossEventCheatContainer::RegisterPoints() {
    _transient.Clear();
    const std::shared_ptr<const SocialData> data = _social.Data().Value();
    if (!data || !data->BossDungeonGroup)
        throw std::runtime_error("The player is in no boss event group");
    const BossDungeonGroupData& group = *data->BossDungeonGroup;
    RegisterPointsRequest request{
        .EventID = group.EventID,
        .GroupID = group.GroupID,
        .League = group.League,
        .RunId = 0,
        .Points = _random.Next(1, std::numeric_limits<int>::max()),
        .Name = data->Name,
        .Picture = data->Picture,
        .BattlePass = data->BattlePass,
    };
    // The server keeps the player's best points only, as it does for a real fight.
    co_await _backend.RegisterBossEventScore(std::move(request), _transient.Token());
}

} // namespace brackwold
