/*
 * Pictures the main screen at first sight and in the tutorial, and two panels that come up after a
 * restart: the offer to resume a run and the news of unlocked features.
 */
#include "game/meta/progress/i_progress_persistence.h"
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

const Registered<GallerySection> MainScreen({"main_screen", [](Gallery& gallery) {
                                                 gallery.AddScript("main_screen/first", "wait 2");
                                                 gallery.AddScript("main_screen/tutorial",
                                                                   "new-player \n tap acceptButton \n wait 3");
                                             }});

const Registered<PanelPicture>
    Resume({"run_resume", [](Harness& game) {
                // The restart breaks off a run after 75 seconds of play, which leaves one to
                // resume.
                RunScript(game, "run \n strength 20 \n autoplay 75 \n restart \n until abortButton");
            }});

// Far enough for a full batch of news, which takes two rows.
const Registered<PanelPicture> NewFeatures({"feature_unlocked", [](Harness& game) {
                                                // Set before the restart, so that the new start
                                                // already finds chapter 12.
                                                game.Resolve<IProgressPersistence>().Normal().SetChapter(12);
                                                RunScript(game, "restart \n until continueHint");
                                            }});

} // namespace

} // namespace brackwold
