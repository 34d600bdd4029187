#pragma once

#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/chapter_data.h"

namespace brackwold {

struct AdventureTileId {
    /// 0 is the start row.
    int Row = 0;
    int TileIndex = 0;
    RECORD(AdventureTileId, Row, TileIndex);

    bool operator==(const AdventureTileId&) const = default;
};

/// A level tile of an adventure's map.
struct AdventureTileSettings {
    brackwold::AreaType AreaType{};
    bool IsHard = false;
    int ModifiersPresetId = -1;
    brackwold::ChapterData ChapterData;
};

} // namespace brackwold
