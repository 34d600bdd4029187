/*
 * Opens the level-up panel at three points of a run, which differ in the number of upgrades taken
 * before it: 14, 38 or 100. OpenLevelUpAfter does the work for all three.
 */
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_power_up_model.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/pickups/level_up/i_reshuffle_level_up_model.h"
#include "playtest/run/power_up_unlocks.h"
#include "playtest/run/runs.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

constexpr float OpeningSeconds = 1.2f;

/// Takes the first option of so many offers, and then earns two levels.
void OpenLevelUpAfter(Harness& game, int picks) {
    // The chapter and the unlocks are set before StartRun, so the run begins with them.
    game.Resolve<IProgressPersistence>().Normal().SetChapter(game.Resolve<PowerUpsConfig>().ReshuffleChapterUnlock);
    UnlockAllPowerUps(game);
    StartRun(game);
    IPowerUpSelectionModel& selection = game.Resolve<IPowerUpSelectionModel>();
    for (int pick = 0; pick < picks; ++pick) {
        // An empty offer is passed over and the loop goes on, so 100 picks may ask for more than
        // there is to take.
        if (const auto offer = selection.GenerateLevelUpOptions(1, false).GeneratedOptions; !offer.empty())
            offer.front()->Upgrade();
    }
    selection.QueueUpgrade();
    selection.QueueUpgrade();
    game.Wait(OpeningSeconds);
}

/// With the reshuffle for an ad used up.
void OpenLateLevelUp(Harness& game) {
    // The reshuffle is used up only after the opening wait of 1.2 seconds.
    OpenLevelUpAfter(game, 38);
    game.Resolve<IReshuffleLevelUpModel>().UseReshuffle();
}

const Registered<PanelPicture> Late({"level_up_late", OpenLateLevelUp});
const Registered<PanelPicture> Midway({"level_up", [](Harness& game) { OpenLevelUpAfter(game, 14); }});
const Registered<PanelPicture> MaxedOut({"level_up_maxed_out", [](Harness& game) { OpenLevelUpAfter(game, 100); }});

} // namespace

} // namespace brackwold
