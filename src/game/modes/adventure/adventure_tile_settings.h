#pragma once

#include "game/economy/item_dto.h"
#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/chapter_data.h"

#include <string>

namespace brackwold {

/// What a tile of an adventure's map is. Start, Invisible and Empty are never entered; the rest open a panel.
NAMED_ENUM(AdventureTileType, Start = -1, Level = 0, TimeGate = 1, Shrine = 2, Trader = 3, HeroUnlock = 10, Chest = 11,
           Invisible = 100, Empty = 101);

/// Whether a player can tap a tile of this kind. Throws std::out_of_range naming "tileType" for a value that is not a
/// member.
bool IsClickable(AdventureTileType tileType);

struct AdventureTileId {
    /// 0 is the start row.
    int Row = 0;
    int TileIndex = 0;
    RECORD(AdventureTileId, Row, TileIndex);

    bool operator==(const AdventureTileId&) const = default;
    /// "(row, index)".
    std::string ToString() const;
};

/// One tile of an adventure's map. Each kind reads only its own fields.
struct AdventureTileSettings {
    AdventureTileType TileType = AdventureTileType::Level;
    brackwold::AreaType AreaType = AreaType::Forest;
    /// Into the area theme's decorations; Empty and Level tiles.
    int DecorationIndex = 0;
    bool IsHard = false;
    /// A level tile's run: its waves, rewards and enemy factors.
    brackwold::ChapterData ChapterData;
    /// -1, like any id that the presets lack, gives no modifiers.
    int ModifiersPresetId = -1;
    ItemList AdPayoutTrader;
    int GemsCostTrader = 0;
    ItemList GemsPayoutTrader;
    /// Fractions, shown as a percentage off.
    float GemsTraderDiscount = 0;
    int IapIdTrader = 0;
    float IapTraderDiscount = 0;
    ItemList IapPayoutTrader;
    int ShrinePresetId = -1;
    /// 0 takes the adventure's default gate time.
    float HoursDurationGate = 0;
    int GemsTotalSkipCostGate = 0;
    /// Before scaling to the player's progress.
    ItemList ChestPayout;

    /// The kinds that are drawn with their area's theme.
    bool ShowAreaType() const {
        return TileType == AdventureTileType::Level || TileType == AdventureTileType::Start ||
               TileType == AdventureTileType::Empty;
    }
};

} // namespace brackwold
