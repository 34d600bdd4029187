#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

// The game's own service runs an offer road from the first launch; the treasure road and the offer list wait for a
// later chapter, and the list for the end of its gap.
void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/events/offer_road", "chapter 4 \n wait 2 \n tap 4d 11h \n until tier0/giftButton \n"
                                                  "tap tier0/giftButton \n wait 2");
    gallery.AddScript("panels/events/offer_road_4_tiers",
                      "chapter 4 \n wait 2 \n schedule offer-road offer_road_4_tiers.json \n wait 2 \n tap 4d 11h \n"
                      "until tier0/giftButton \n wait 1");
    gallery.AddScript("panels/events/offer_road_20_tiers",
                      "chapter 4 \n wait 2 \n schedule offer-road offer_road_20_tiers.json \n wait 2 \n tap 4d 11h \n"
                      "until tier0/giftButton \n wait 1");
    gallery.AddScript("panels/events/treasure_road", "chapter 5 \n wait 2 \n tap 2d 11h \n"
                                                     "until slot0/enabled/buttons/giftButton \n wait 1");
    gallery.AddScript("panels/events/treasure_road_claimed",
                      "chapter 5 \n wait 2 \n tap 2d 11h \n until slot0/enabled/buttons/giftButton \n"
                      "tap slot0/enabled/buttons/giftButton \n wait 3");
    gallery.AddScript("panels/events/offer_list", "chapter 3 \n clock +1d \n wait 2 \n tap 2d 11h \n"
                                                  "until adOffer/side/adButton \n wait 1");
}

const Registered<GallerySection> EventOffers({"event-offers", AddPictures});

} // namespace

} // namespace brackwold
