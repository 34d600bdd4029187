#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/offers/bubbles_empty", "chapter 1 \n wait 1");
    gallery.AddScript("panels/offers/bubbles_ordinary", "chapter 4 \n wait 1");
    gallery.AddScript("panels/offers/details_bundle",
                      "chapter 4 \n wait 1 \n tap 1d 23h 59m \n until buyOfferButton \n wait 1");
}

const Registered<GallerySection> Offers({"offers", AddPictures});

} // namespace

} // namespace brackwold
