/*
 * Adds two scripted pictures for each area in the config, one at wave 3 and one at wave 9, so a
 * new area needs no change here.
 */
#include "game/meta/chapters/area_config.h"
#include "playtest/core/gallery.h"

namespace brackwold {
namespace {

void PictureAreas(Gallery& gallery) {
    const auto& areas = gallery.Content().Shared<ConfigLibrary>().Get<AreaConfig>("meta/areas");
    for (const AreaData& area : areas.AreaList) {
        // The area's first chapter as a global number; padded to three digits, 7 becomes 007,
        // which keeps the names in chapter order.
        const int chapter = areas.GetGlobalChapterNumberFromChapterNumberInArea(area.Type, 1);
        const auto add = [&](std::string_view view, int wave, int seconds) {
            gallery.AddScript(
                fmt::format("areas/{}/{:03}_{}", view, chapter, area.Type),
                fmt::format("run --chapter {} --wave {} \n strength 10000 \n wait {}", chapter, wave, seconds));
        };
        add("field", 3, 7);
        add("room", 9, 1);
    }
}

const Registered<GallerySection> Areas({"areas", PictureAreas});

} // namespace

} // namespace brackwold
