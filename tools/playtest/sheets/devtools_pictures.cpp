/*
 * Registers scripted pictures of the developer options and the savegame panels, in debug builds.
 * The options open with the f1 key, on the main screen or in a run, and the savegames through the
 * settings.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <algorithm>
#include <string>

namespace brackwold {

namespace {

// The developer options exist in debug builds alone.
#if BRACKWOLD_DEBUG
void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/devtools/main_screen", "key f1 \n wait 0.5");
    gallery.AddScript("panels/devtools/categories", "key f1 \n tap +Currency \n tap -Hide \n wait 0.5");
    gallery.AddScript("panels/devtools/run", "run \n key f1 \n wait 0.5");
    // Each category is opened alone from a fresh f1. GamePlay is left to its own script below,
    // which starts a run first.
    for (const std::string category : {"Currency", "Ads", "Audio", "Logger", "Iaps", "MainScreen", "Boss-Event",
                                       "Guilds", "Arena", "Adventure", "Dungeon Event", "Heroes"}) {
        std::string name = category;
        // Only the picture's name loses its spaces, while the tap keeps the label as shown:
        // "Dungeon Event" is saved as open_Dungeon_Event and tapped as "+Dungeon Event".
        std::ranges::replace(name, ' ', '_');
        gallery.AddScript("panels/devtools/open_" + name, "key f1 \n tap +" + category + " \n wait 0.5");
    }
    gallery.AddScript("panels/devtools/open_GamePlay", "run \n key f1 \n tap +GamePlay \n wait 0.5");
    gallery.AddScript("panels/devtools/open_test_playground", "key f1 \n tap +MainScreen \n tap LoadTestPlayground \n "
                                                              "tap +Test Playground \n wait 0.5");
    gallery.AddScript("panels/devtools/savegames", "tap settingsButton \n tap debugSavegameButton \n wait 0.5");
    gallery.AddScript("panels/devtools/savegames_players",
                      "tap settingsButton \n tap debugSavegameButton \n tap playersPanelButton \n wait 0.5");
}

const Registered<GallerySection> DeveloperOptions({"devtools", AddPictures});
#endif

} // namespace

} // namespace brackwold
