#include "base/log/log.h"
#include "game/run/game_mode_config.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr std::array HubModes = {GameMode::Dungeon, GameMode::Arena, GameMode::Adventure, GameMode::GuildMission,
                                 GameMode::BossEvent};

/// The hub's order lists each of its five modes once, and nothing else. The order would bear a gap or a repeat
/// without complaint, so the tuning is held to it here.
void CheckEventHub(Harness& game) {
    const std::vector<GameMode>& order = game.Resolve<GameModeConfig>().EventHubGameModeOrder;
    for (const GameMode mode : HubModes) {
        const auto count = std::ranges::count(order, mode);
        if (count != 1)
            LogError("EventHubGameModeOrder lists {} {} times, not once", mode, count);
    }
    for (const GameMode mode : order) {
        if (std::ranges::find(HubModes, mode) == HubModes.end())
            LogError("EventHubGameModeOrder lists {}, which is no mode of the event hub", mode);
    }
}

const Registered<ContentCheck> Check({"event hub", CheckEventHub});

} // namespace

} // namespace brackwold
