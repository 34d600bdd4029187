/*
 * Relays tile openings: OpenTile pushes the tile's id, type and selectability through one subject
 * to the subscribers of OnTileOpened, and this class stores no tile itself.
 */
#pragma once

#include "base/reactive/subject.h"
#include "game/modes/adventure/i_adventure_map_open_tile_trigger_model.h"

namespace brackwold {

class AdventureMapOpenTileTriggerModel final : public IAdventureMapOpenTileTriggerModel {
public:
    Observable<AdventureOpenedTile> OnTileOpened() const override { return _opened; }
    void OpenTile(AdventureTileId id, AdventureTileType type, bool canSelect) override {
        _opened.OnNext({id, type, canSelect});
    }

private:
    Subject<AdventureOpenedTile> _opened;
};

} // namespace brackwold
