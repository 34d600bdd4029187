/*
 * Quits before it deletes, so that nothing the game writes while stopping is left behind, then
 * launches without the quick start.
 */
#include "base/files/i_file_system.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

void StartAsNewPlayer(Harness& game, CommandLine&) {
    game.Quit();
    for (const std::string& file : game.Files().List(""))
        game.Files().Delete(file);
    game.SetQuickStart(false);
    game.Launch();
}

const Registered<ScriptStep>
    NewPlayer({"new-player", "", "deletes the player's files and launches into the privacy panel", StartAsNewPlayer});

} // namespace

} // namespace brackwold
