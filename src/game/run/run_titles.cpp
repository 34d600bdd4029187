/*
 * Builds the names of chapters and adventure tiles from localised text and the area config.
 */
#include "game/run/run_titles.h"

#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"

#include <fmt/format.h>

namespace brackwold {

std::string ChapterTitle(const AreaConfig& areas, int chapter) {
    // Tested first, so that the area lookups below get only chapters from 1 up.
    if (chapter < 1)
        return ScriptLocalization::tutorial();
    return fmt::format("{} - {}", areas.GetAreaData(chapter).Name(), areas.GetChapterNumberInArea(chapter));
}

std::string AdventureTileName(bool isHard) {
    return isHard ? ScriptLocalization::adventure_tile_name_horde_stronghold()
                  : ScriptLocalization::adventure_tile_name_horde_outpost();
}

} // namespace brackwold
