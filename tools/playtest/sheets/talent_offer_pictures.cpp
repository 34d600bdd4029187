/*
 * Scripts three pictures of the talent offer, each reached from the talents button at chapter 5,
 * and registers them as one gallery section.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/talents/offer_starter",
                      "chapter 5 \n tap talentsButton \n until buyOfferButton \n wait 1");
    gallery.AddScript("panels/talents/offer_bubbles",
                      "chapter 5 \n tap talentsButton \n until buyOfferButton \n wait 0.5 \n key back \n "
                      "until-gone buyOfferButton \n wait 0.5");
    // The wait until buyOfferButton has gone matters here, because the later wait for the same
    // button would otherwise be met by the first offer.
    gallery.AddScript("panels/talents/offer_rerolls",
                      "chapter 5 \n tap talentsButton \n until buyOfferButton \n wait 0.5 \n key back \n "
                      "until-gone buyOfferButton \n tap rerollOfferBubble \n until buyOfferButton \n wait 1");
}

const Registered<GallerySection> TalentOffers({"talent-offers", AddPictures});

} // namespace

} // namespace brackwold
