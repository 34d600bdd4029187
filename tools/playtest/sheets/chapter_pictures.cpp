/*
 * Registers pictures of what the chapter rewards and area buttons open, each early and again in a
 * later chapter, where the script restarts after setting the chapter and closes the offer popup
 * before tapping.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

void AddPictures(Gallery& gallery) {
    gallery.AddScript("chapters/rewards", "tap chapterRewardsButton \n wait 1");
    gallery.AddScript("chapters/rewards_later",
                      "chapter 9 \n restart \n close-offer-popup \n tap chapterRewardsButton \n wait 1");
    gallery.AddScript("chapters/areas", "chapter 4 \n restart \n tap areaButton \n wait 1");
    gallery.AddScript("chapters/areas_later", "chapter 14 \n restart \n close-offer-popup \n tap areaButton \n wait 1");
}

const Registered<GallerySection> Chapters({"chapters", AddPictures});

} // namespace

} // namespace brackwold
