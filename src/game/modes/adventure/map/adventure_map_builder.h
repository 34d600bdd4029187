#pragma once

#include "game/modes/adventure/adventure_mode_config.h"

#include <vector>

namespace brackwold {

class AdventureMapTileView;
class ItemCatalog;
class Node;

/// Where a tile of a row stands, in tile spacings from the middle: a row of 3 has -1, 0 and 1, a row of 4 -1.5 to
/// 1.5. Invisible tiles count.
float GetTileSlot(int tileIndex, int tileCount);

/// Whether the player standing on `current` may enter `tile`: a clickable tile of the next row, at most a slot aside.
bool CanSelectTile(AdventureTileId current, AdventureTileId tile, const IAdventureConfig& config);

/// What a build makes: the tile views, row 0 first and each row from the left.
using AdventureMapTiles = std::vector<AdventureMapTileView*>;

/// Turns a map and the progress on it into tile views, and restyles them once a row is passed.
class AdventureMapBuilder {
public:
    AdventureMapBuilder(const IAdventureConfig& config, const AdventureMapConfig& mapConfig, const ItemCatalog& catalog,
                        SpriteRef heroTileSprite, SpriteRef heroShardSprite)
        : _config(config),
          _mapConfig(mapConfig),
          _catalog(catalog),
          _heroTile(std::move(heroTileSprite)),
          _heroShard(std::move(heroShardSprite)) {}

    /// Replaces the children of `parent`, a widget that it sizes to the map. With prepareForAnimation the map shows
    /// the state before the last row was passed. Throws for a tile whose pictures the map configuration lacks.
    AdventureMapTiles Build(Node& parent, const std::vector<int>& progress, bool isPreview,
                            bool prepareForAnimation) const;
    /// After the player chose `selected`: marks, shade, clickability and, in its row, the passed pictures.
    void UpdateTileState(AdventureMapTileView& view, AdventureTileId selected, int nextGateRow) const;
    /// The icon of a level's one-time reward. Throws for more than one, or an item without an icon.
    SpriteRef GetResourceSprite(const ItemList& oneTimeRewards) const;
    /// In canvas units from the bottom of the map.
    float RowY(int row) const;

private:
    void SetImages(AdventureMapTileView& view, const AdventureTileSettings& tile, bool passed, bool chosen,
                   bool isCurrent, bool prepareForAnimation) const;
    const AdventureSpecialTileSettings& Special(AdventureTileType type) const;

    const IAdventureConfig& _config;
    const AdventureMapConfig& _mapConfig;
    const ItemCatalog& _catalog;
    SpriteRef _heroTile;
    SpriteRef _heroShard;
};

} // namespace brackwold
