/*
 * Pictures a run at several waves, mostly by scripts in which the bot plays, and the panel that
 * follows a cleared wave. It also registers a started run as the home for "run/level".
 */
#include "game/run/level/i_level_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/gallery.h"
#include "playtest/core/studio.h"
#include "playtest/run/runs.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

// Declared only, since it serves just as a template argument below.
class WaveCompletePanelView;

namespace {

void ClearAWave(Harness& game) {
    StartRun(game, {.Wave = 4});
    game.Resolve<ILevelModel>().CompleteWave(false);
    // Waits for the panel itself, as it need not be open yet when CompleteWave returns.
    game.WaitUntil([&] { return game.Resolve<IPanelManagementService>().IsOpen<WaveCompletePanelView>(); },
                   "the panel");
    game.Wait(2);
}

const Registered<TemplateHome> Home({"run/level", [](Harness& game) { StartRun(game); }});
const Registered<PanelPicture> WaveComplete({"wave_complete", ClearAWave});
const Registered<GallerySection>
    Waves({"run", [](Gallery& gallery) {
               gallery.AddScript("run/first_wave", "run \n autoplay 15");
               // The spawn commands add 60 + 50 + 60 + 40 = 210 enemies after 20 seconds of play,
               // and 4 more seconds follow.
               gallery.AddScript("run/horde", "run --wave 7 \n strength 2 \n autoplay 20 \n"
                                              "spawn Skeleton 60 \n spawn Bat 50 \n"
                                              "spawn Goblin2 60 \n spawn Slime 40 \n"
                                              "autoplay 4");
               gallery.AddScript("run/boss", "run --wave 9 \n strength 5 \n autoplay 4");
               gallery.AddScript("run/coin_rush", "run --wave 10 \n strength 20 \n autoplay 20");
           }});

} // namespace

} // namespace brackwold
