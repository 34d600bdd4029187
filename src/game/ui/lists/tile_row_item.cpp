/*
 * Places one tile by an offset from the top centre of its parent, worked out from the row's
 * layout.
 */
#include "game/ui/lists/tile_row_item.h"

namespace brackwold {

void PlaceTile(Node& tile, const TileRowLayout& layout, int column, float top) {
    Widget& widget = Widget::Of(tile);
    widget.SetAnchor(Anchor::Top);
    widget.SetSize(layout.TileSize);
    const Widget* content = widget.ParentWidget();
    // Counts a full row even for a short one: 3 tiles of 100 with gaps of 10 span 320, so the
    // centres lie at -110, 0 and 110.
    const float left = -layout.RowWidth() / 2 + layout.TileSize.X / 2;
    widget.SetOffset({left + static_cast<float>(column) * (layout.TileSize.X + layout.Gap),
                      (content ? content->Padding().Top : 0) - top});
}

} // namespace brackwold
