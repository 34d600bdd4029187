/*
 * Ends a run at once, lost through the player's health or won through the level; neither step
 * advances a frame, so what follows needs later steps.
 */
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_health_model.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

using Step = Registered<ScriptStep>;

const Step Die({"die", "", "kills the hero",
                [](Harness& game, CommandLine&) { game.Resolve<IPlayerHealthModel>().KillPlayer(); }});
const Step Win({"win", "", "completes the running wave as the last one",
                [](Harness& game, CommandLine&) { game.Resolve<ILevelModel>().CompleteRun(); }});

} // namespace

} // namespace brackwold
