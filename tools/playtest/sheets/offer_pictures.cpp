#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <string>
#include <utility>

namespace brackwold {

namespace {

void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/offers/bubbles_empty", "chapter 1 \n wait 1");
    gallery.AddScript("panels/offers/bubbles_ordinary", "chapter 4 \n wait 1");
    // The row full, with the treasure road's longest name among those behind it.
    gallery.AddScript("panels/offers/more_bubbles",
                      "chapter 30 \n free-day-over \n wait 2 \n clock 2026-07-22T12:00 \n "
                      "wait 3 \n tap 3 more \n until more_bubbles \n wait 1");
    gallery.AddScript("panels/offers/details_bundle",
                      "chapter 4 \n wait 1 \n tap 1d 23h \n until buyOfferButton \n wait 1");
    // The offer popup in the tile of each kind, over the shop; the second day is one of the katana's cards.
    for (const auto& [name, storeId] : {std::pair{"no_ads", "brackwold.no_ads"},
                                        {"full_set", "brackwold.equipment.full_set"},
                                        {"equipment", "brackwold.armour.of_the_day"},
                                        {"jewel_set", "brackwold.jewels.starter"},
                                        {"weapon_cards", "brackwold.forge.cards"}})
        gallery.AddScript(
            std::string("panels/offers/popup_") + name,
            std::string("clock 2026-01-05T12:00 \n restart \n chapter 20 \n tap shopButton \n wait 1 \n offer-popup ") +
                storeId + " \n until popup \n wait 1");
    // The details popup in the theme of each kind of offer.
    for (const auto& [name, storeId] : {std::pair{"bundle", "brackwold.bundle.adventurer"},
                                        {"progression", "brackwold.area.desert"},
                                        {"runic_portal", "brackwold.portal.runestones"},
                                        {"hero_of_the_day", "brackwold.hero.of_the_day"},
                                        {"talents", "brackwold.talents.warden"},
                                        {"talent_rolls", "brackwold.talents.rolls"}})
        gallery.AddScript(std::string("panels/offers/details_theme_") + name,
                          std::string("clock 2026-01-05T12:00 \n restart \n chapter 20 \n wait 1 \n offer-popup ") +
                              storeId + " \n until buyOfferButton \n wait 1");
}

const Registered<GallerySection> Offers({"offers", AddPictures});

} // namespace

} // namespace brackwold
