/*
 * Pictures of panels that stand on one another, and of what is left after the back key. Each pair
 * shares a script: one picture stops with the upper panel open, the other goes back and waits for
 * the lower one.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

constexpr std::string_view HeroOverOverview = R"(chapter 4
hero Knight 1
tap heroesButton
tap overview_panel/detailsButton
until hero_panel
wait 1)";

// The pause menu stays under the question that it asks.
constexpr std::string_view QuitOverPause = R"(chapter 4
tap playButton
until touchArea
tap pauseButton
tap quitBtn
until stayButton
wait 1)";

void AddStacks(Gallery& gallery) {
    gallery.AddScript("stacks/hero_over_overview", HeroOverOverview);
    // The shared script has no line break at its end, so the added steps must start with one.
    gallery.AddScript("stacks/back_to_overview",
                      std::string(HeroOverOverview) + "\nkey back\nwait 1\nuntil overview_panel");
    gallery.AddScript("stacks/quit_over_pause", QuitOverPause);
    gallery.AddScript("stacks/back_to_pause", std::string(QuitOverPause) + "\nkey back\nwait 1\nuntil continueBtn");
}

const Registered<GallerySection> Stacks({"stacks", AddStacks});

} // namespace

} // namespace brackwold
