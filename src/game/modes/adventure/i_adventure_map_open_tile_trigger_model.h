#pragma once

#include "base/reactive/observable.h"
#include "game/modes/adventure/adventure_tile_settings.h"

namespace brackwold {

/// A tapped map tile, on its way to the panel of its kind.
struct AdventureOpenedTile {
    AdventureTileId Id;
    AdventureTileType Type{};
    /// The player may enter it: it lies in the next row, within a slot of the current tile.
    bool CanSelect = false;
};

/// Each tile panel takes the tiles of its own kind from here.
class IAdventureMapOpenTileTriggerModel {
public:
    virtual ~IAdventureMapOpenTileTriggerModel() = default;

    virtual Observable<AdventureOpenedTile> OnTileOpened() const = 0;
    virtual void OpenTile(AdventureTileId id, AdventureTileType type, bool canSelect) = 0;
};

} // namespace brackwold
