/*
 * Opens the board as a player would, by a tap on the panel's button, with waits for the panel and
 * the board to settle.
 */
#include "playtest/run/boss_event_board.h"

#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

void OpenBossEventBoard(Harness& game, int madeUpPlayers) {
    // Set before the panel opens. Zero leaves the cheats as they are, rather than switching them
    // off.
    if (madeUpPlayers > 0) {
        auto& cheats = game.Resolve<ICheatBossEventFeatureModel>();
        cheats.SetEnableDummyLeaderboardEntries(true);
        cheats.SetMaxLeaderboardEntries(madeUpPlayers);
    }
    OpenPanel<BossEventPanelView>(game);
    game.Wait(2);
    RunScript(game, "tap leaderboardButton \n wait 2");
}

} // namespace brackwold
