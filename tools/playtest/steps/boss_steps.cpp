/*
 * Adds the boss step, which enters the boss room before it stages the boss there; the level is
 * read after the room is entered.
 */
#include "playtest/core/enum_words.h"
#include "playtest/core/script.h"
#include "playtest/run/boss_fights.h"

namespace brackwold {

namespace {

void Stage(Harness& game, CommandLine& words) {
    const auto type = TakeName<EnemyBossType>(words, "TYPE");
    EnterBossRoom(game);
    StageBoss(game, type, words.TakeNumber<int>("LEVEL"));
}

const Registered<ScriptStep> Boss({"boss", "TYPE LEVEL", "starts a run in a fight with that boss", Stage});

} // namespace

} // namespace brackwold
