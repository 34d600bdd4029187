#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

/// The merchant as a new customer sees it, and a month's set bought out with a loyalty bonus waiting; the New Year's
/// boost in its window, before and after the purchase, and its bubble on the main screen.
void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/merchant", "chapter 12 \n wait 1 \n tap merchantButton \n wait 1");
    gallery.AddScript("panels/merchant_bought",
                      "chapter 12 \n wait 1 \n tap merchantButton \n tap rightButton \n "
                      "tap adOffer/packageView/adButton \n until AdCard \n until-gone AdCard \n wait 1 \n "
                      "tap offer1/buyButton \n tap payButton \n until chest_panel \n tap tapToContinueButton \n "
                      "wait 2 \n tap tapToContinueButton \n until-gone chest_panel \n wait 1");
    const char* window = "chapter 12 \n wait 1 \n clock 2026-12-30T12:00 \n wait 1 \n restart \n "
                         "tap normal_panel/closeButton \n wait 1";
    gallery.AddScript("main_screen/new_years_boost_bubble", window);
    gallery.AddScript("panels/new_years_boost", std::string(window) + " \n tap New Year \n wait 1");
    gallery.AddScript("panels/new_years_boost_bought",
                      std::string(window) + " \n buy brackwold.new_years_boost \n tap payButton \n wait 1 \n "
                                            "until chest_panel \n tap tapToContinueButton \n wait 2 \n "
                                            "tap tapToContinueButton \n until-gone chest_panel \n tap New Year \n "
                                            "wait 1");
    gallery.AddScript("panels/new_years_boost_inbox_message",
                      std::string(window) + " \n tap inboxButton \n tap The New Year's Boost is here! \n wait 1");
}

const Registered<GallerySection> Merchant({"merchant", AddPictures});

} // namespace

} // namespace brackwold
