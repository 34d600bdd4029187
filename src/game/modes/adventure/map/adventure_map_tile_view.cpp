/*
 * Shades the layers of one map tile, switches them on and off and places its hint. SetImage and
 * SetHideInfo both keep a layer without a sprite inactive, and both work on the same nodes.
 */
#include "game/modes/adventure/map/adventure_map_tile_view.h"

#include "engine/scene/node.h"

namespace brackwold {

void AdventureMapTileView::SetIsDarkened(bool darkened, AdventureTileType type) {
    const float b = darkened ? 0.5f : 1.0f;
    const Color shade{b, b, b, 1};
    Base->SetColor(shade);
    // A chest and the hero stay bright: they are what the player climbs towards.
    if (type == AdventureTileType::HeroUnlock || type == AdventureTileType::Chest)
        return;
    for (Image* layer : {HighlightCurrent, HighlightNext, Decoration, Flag, Resource})
        layer->SetColor(shade);
}

// Looks at the sprites already set, so it has to run after SetImage for these two layers; a later
// SetImage with a sprite would show a hidden one again.
void AdventureMapTileView::SetHideInfo(bool hidden) {
    Flag->GetNode().SetActive(!hidden && Flag->GetSprite());
    Resource->GetNode().SetActive(!hidden && Resource->GetSprite());
}

void AdventureMapTileView::ShowHint(const std::string& text, bool isTallTile) {
    Hint->SetText(text);
    Widget::Of(Hint->GetNode()).SetOffset({0, isTallTile ? 150.0f : 70.0f});
    Hint->Trigger(3);
}

void AdventureMapTileView::SetImage(Image* layer, const SpriteRef& sprite) {
    layer->SetSprite(sprite);
    layer->GetNode().SetActive(static_cast<bool>(sprite));
}

} // namespace brackwold
