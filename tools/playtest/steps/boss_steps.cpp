#include "playtest/core/script.h"
#include "playtest/run/boss_fights.h"

namespace brackwold {

namespace {

void Stage(Harness& game, CommandLine& words) {
    const std::string name = words.Take("TYPE");
    const std::optional<EnemyBossType> type = ParseEnum<EnemyBossType>(name, true);
    if (!type)
        throw UsageError(fmt::format("there is no boss '{}'", name));
    EnterBossRoom(game);
    StageBoss(game, *type, words.TakeNumber<int>("LEVEL"));
}

const Registered<ScriptStep> Boss({"boss", "TYPE LEVEL", "starts a run in a fight with that boss", Stage});

} // namespace

} // namespace brackwold
