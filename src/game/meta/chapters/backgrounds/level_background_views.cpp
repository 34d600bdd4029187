/*
 * Hands a theme to a view's ground pieces, returns its breakable items and picks random points in
 * a room.
 */
#include "game/meta/chapters/backgrounds/level_background_views.h"

#include "base/random/i_random.h"
#include "engine/scene/node.h"
#include "game/meta/chapters/backgrounds/ground_piece.h"

#include <utility>

namespace brackwold {

void LevelBackgroundView::SetTheme(const std::string& theme) {
    for (GroundPiece* piece : GetNode().GetAllInChildren<GroundPiece>())
        piece->SetTheme(theme);
}

void LevelBackgroundView::DespawnBreakableItems() {
    // The list is emptied before the calls run, so each item is returned once and a callback may
    // add new ones.
    for (const auto& despawn : std::exchange(_despawnItems, {}))
        despawn();
}

Vec2 SingleRoomBackgroundView::GetRandomPositionWithinBounds(float sizeDelta) const {
    const Rect box = _bounds.Expanded(sizeDelta / 2);
    return Position() + Vec2{_random.Range(box.Min.X, box.Max.X), _random.Range(box.Min.Y, box.Max.Y)};
}

} // namespace brackwold
