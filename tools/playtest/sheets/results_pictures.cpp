/*
 * Takes the pictures of a run's pause menu and of its endings, lost and won. Each group shares a
 * script prefix that brings the run to one point, and each picture adds its own last steps. The
 * file also registers a started run as the home of two templates, and the modifiers panel as
 * opened from the playground.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"
#include "playtest/core/studio.h"
#include "playtest/run/runs.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

class InGameModifiersPanelView;

namespace {

void EnterRun(Harness& game) {
    StartRun(game);
}

const Registered<TemplateHome> PauseHome({"run/pause", EnterRun});
const Registered<TemplateHome> ResultsHome({"run/results", EnterRun});

void ShowModifiers(Harness& game) {
    // The panel is opened by type after the script, so it stands over the playground.
    RunScript(game, "playground");
    OpenPanel<InGameModifiersPanelView>(game);
}

const Registered<PanelPicture> Modifiers({"modifiers", ShowModifiers});
const Registered<GallerySection>
    Pictures({"results", [](Gallery& gallery) {
                  // The prefix ends in a line break, so that the steps added to it start as a new
                  // command; the other prefixes keep to this too.
                  const std::string paused = "run --chapter 4 \n strength 3 \n autoplay 100 \n tap pauseButton \n";
                  gallery.AddScript("results/pause", paused + "wait 1");
                  gallery.AddScript("results/quit", paused + "tap quitBtn \n wait 1");
                  gallery.AddScript("results/evolutions", paused + "tap evolutionsButton \n wait 1");
                  gallery.AddScript("results/statistics", paused + "tap PauseMenu/infoButton \n wait 1");

                  const std::string fallen = "run --chapter 2 --wave 3 \n autoplay 8 \n die \n until GameOverPanel \n";
                  // This picture and the next differ only in the wait: 2 seconds still show the
                  // offer to revive, 7 seconds the game over that follows without a tap.
                  gallery.AddScript("results/revive", fallen + "wait 2");
                  gallery.AddScript("results/game_over", fallen + "wait 7");

                  const std::string won = "run \n win \n until ChapterCompletePanel 20 \n wait 0.8 \n";
                  const std::string chest = "tap openChestButton \n wait 4 \n";
                  gallery.AddScript("results/won", won);
                  gallery.AddScript("results/won_first_chest", won + chest);
                  // The chest steps run twice, so the same button is tapped again after the first
                  // chest's 4 seconds.
                  gallery.AddScript("results/won_loot", won + chest + chest);
              }});

} // namespace

} // namespace brackwold
