/*
 * Registers ten pictures of the talents screen that share one script and differ just in the number
 * of talent levels and the steps after the screen is opened.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

void AddPictures(Gallery& gallery) {
    const auto add = [&gallery](const std::string& name, int levels, std::string_view steps) {
        // The two placeholders take levels and steps in that order, so "reset" runs with talents
        // 24 and ends in tap resetButton and wait 1.
        gallery.AddScript("talents/" + name, fmt::format("chapter 3 \n currency Coins 5000 \n currency Gems 300 \n "
                                                         "talents {} \n talent-offer-seen \n tap talentsButton \n {}",
                                                         levels, steps));
    };
    add("empty", 0, "wait 1");
    add("ordinary", 24, "wait 1");
    add("maxed", 999, "wait 1");
    add("roll", 7, "tap buyButton \n wait 3");
    add("roll_tutorial", 4, "tap buyButton \n wait 3");
    add("picked", 0, "tap buyButton \n wait 3 \n tap reel0/card8 \n wait 0.9");
    add("reset", 24, "tap resetButton \n wait 1");
    add("stats_new", 0, "tap statsButton \n wait 1");
    add("stats", 24, "tap statsButton \n wait 1");
    add("stats_maxed", 999, "tap statsButton \n wait 1");
}

const Registered<GallerySection> Talents({"talents", AddPictures});

} // namespace

} // namespace brackwold
