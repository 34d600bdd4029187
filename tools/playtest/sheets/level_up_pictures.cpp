#include "game/powerups/i_power_up_model.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "playtest/run/runs.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

constexpr float OpeningSeconds = 1.2f;

/// Takes the first option of so many offers, and then earns two levels.
void OpenLevelUpAfter(Harness& game, int picks) {
    StartRun(game);
    IPowerUpSelectionModel& selection = game.Resolve<IPowerUpSelectionModel>();
    for (int pick = 0; pick < picks; ++pick) {
        if (const auto offer = selection.GenerateLevelUpOptions(1, false).GeneratedOptions; !offer.empty())
            offer.front()->Upgrade();
    }
    selection.QueueUpgrade();
    selection.QueueUpgrade();
    game.Wait(OpeningSeconds);
}

const Registered<PanelPicture> Midway({"level_up", [](Harness& game) { OpenLevelUpAfter(game, 14); }});
const Registered<PanelPicture> MaxedOut({"level_up_maxed_out", [](Harness& game) { OpenLevelUpAfter(game, 100); }});

} // namespace

} // namespace brackwold
