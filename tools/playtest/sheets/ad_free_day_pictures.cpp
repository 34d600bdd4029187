#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <string>

namespace brackwold {
namespace {

/// A week into a new game the day without ads waits in the inbox; these steps claim it and come back to the main
/// screen.
constexpr const char* ClaimTheDay = "clock +8d \n wait 2 \n tap inboxButton \n tap content/button \n tap claimButton \n"
                                    "tap tapToContinueButton \n wait 2 \n tap tapToContinueButton \n"
                                    "until-gone tapToContinueButton \n key back \n wait 1";

/// The day without ads: its message, its bubble while it waits and while it runs, and the no-ads tile that counts it
/// down.
void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/inbox_kind_ad_free_day",
                      "clock +8d \n wait 2 \n tap inboxButton \n tap content/button \n until claimButton \n wait 1");
    gallery.AddScript("panels/offers/bubbles_ad_free_day_waiting", "clock +8d \n wait 2");
    gallery.AddScript("panels/offers/bubbles_ad_free_day_running", std::string(ClaimTheDay) + " \n wait 1");
    gallery.AddScript("panels/shop_ad_free_day", std::string(ClaimTheDay) + " \n tap shopButton \n wait 1");
}

const Registered<GallerySection> AdFreeDay({"ad_free_day", AddPictures});

} // namespace
} // namespace brackwold
