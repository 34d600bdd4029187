#include "playtest/run/boss_event_fights.h"

#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "playtest/core/scenes.h"
#include "playtest/core/script.h"

#include <stdexcept>

namespace brackwold {

namespace {

/// The schedule gives each boss its turn among four.
constexpr int EventsToSearch = 4;

} // namespace

BossEventSettings FindBossEvent(Harness& game, EnemyBossType boss) {
    RunScript(game, "chapter 21 \n signed-in");
    // A restart makes the game anew, so its models are asked again each time.
    const auto current = [&game] { return game.Resolve<IBossEventFeatureModel>().CurrentEvent(); };
    for (int turn = 0; turn < EventsToSearch && (current() == nullptr || current()->Boss != boss); ++turn)
        RunScript(game, "clock +3d \n restart \n wait 3");
    if (current() == nullptr || current()->Boss != boss)
        throw std::runtime_error(fmt::format("No boss event of {} came", boss));
    return *current();
}

SpawnedEnemy FightBossEvent(Harness& game, const BossEventSettings& event) {
    game.Resolve<ILevelStateModel>().SetBossEventLevel(event, 1);
    EnterScene(game, SceneIndex::Gameplay);
    const auto& level = game.Resolve<ILevelModel>();
    game.WaitUntil([&] { return level.WaveInProgress(); }, "the wave to start");
    return game.Resolve<IEnemySpawner>().SpawnedEnemies().front();
}

} // namespace brackwold
