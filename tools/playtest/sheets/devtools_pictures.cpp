#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

// The developer options exist in debug builds alone.
#if BRACKWOLD_DEBUG
void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/devtools/main_screen", "key f1 \n wait 0.5");
    gallery.AddScript("panels/devtools/currency_open", "key f1 \n tap +Currency \n wait 0.5");
    gallery.AddScript("panels/devtools/run", "run \n key f1 \n wait 0.5");
}

const Registered<GallerySection> DeveloperOptions({"devtools", AddPictures});
#endif

} // namespace

} // namespace brackwold
