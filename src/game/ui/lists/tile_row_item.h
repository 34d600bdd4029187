#pragma once

#include "game/ui/lists/optimized_scroll_item_definition.h"

namespace brackwold {

/// The size and spacing of the tiles of a grid, and how many make a full row.
struct TileRowLayout {
    Vec2 TileSize;
    float Gap = 0;
    int PerRow = 1;

    float RowWidth() const { return TileSize.X * static_cast<float>(PerRow) + Gap * static_cast<float>(PerRow - 1); }
};

/// Puts a tile at a column of a row of an OptimizedVerticalScrollView's content, with its top so far below the
/// content's. Full rows are centred across the content, whatever its width.
void PlaceTile(Node& tile, const TileRowLayout& layout, int column, float top);

/// One row of a grid of tiles in an OptimizedVerticalScrollView: up to `PerRow` tiles from a pool, filled by a
/// function each time that the row scrolls into sight, so that a long inventory keeps views only for what is seen.
/// A row shorter than `PerRow` keeps the places of the missing tiles empty.
template <class TTile>
class TileRowItem final : public OptimizedScrollItem {
public:
    /// Gets each tile of the row with its column.
    using Fill = std::function<void(TTile& tile, int column, IDisposer& whileVisible)>;

    TileRowItem(IDisposer& disposer, IViewPool<TTile>& pool, const TileRowLayout& layout, int tiles, Fill fill)
        : OptimizedScrollItem(disposer, layout.TileSize.Y),
          _pool(pool),
          _layout(layout),
          _tiles(tiles),
          _fill(std::move(fill)) {}

private:
    void Spawn(Node& content, int /*visibleIndex*/, IDisposer& whileVisible) override {
        for (int column = 0; column < _tiles; ++column) {
            TTile& tile = _pool.Spawn(whileVisible, &content);
            PlaceTile(tile.GetNode(), _layout, column, YPosition());
            _fill(tile, column, whileVisible);
        }
    }

    IViewPool<TTile>& _pool;
    TileRowLayout _layout;
    int _tiles;
    Fill _fill;
};

} // namespace brackwold
