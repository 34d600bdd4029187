/*
 * Spawns reward tiles and keeps them in a list, whose length tells AddReward where in its row the
 * next tile lands.
 */
#include "game/meta/rewards/tiles/reward_group_view.h"

#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/meta/rewards/tiles/reward_item_view.h"

namespace brackwold {

void RewardGroupView::SetShowHeader(bool shows) {
    _header->SetActive(shows);
}

void RewardGroupView::SetHeaderText(const std::string& text) {
    _header->SetText(text);
}

void RewardGroupView::Clear() {
    // The list is emptied before the first node goes, so the next tile counts from 0 again.
    for (RewardItemView* tile : std::exchange(_spawned, {}))
        tile->DestroyNode();
}

RewardItemView& RewardGroupView::AddReward() {
    Node& node = _items->Instantiate("meta/rewards/tile");
    Widget::Of(node).SetSize(Vec2::Uniform(_tileSize));
    RewardItemView& tile = node.Require<RewardItemView>();
    // Counted before the push: with 4 per row, tiles 0 and 1 stay unflipped, 2 and 3 are flipped,
    // and 4 starts over. The row length must not be 0.
    tile.SetFlipped(std::ssize(_spawned) % _maxItemsPerLine >= _maxItemsPerLine / 2);
    _spawned.push_back(&tile);
    return tile;
}

} // namespace brackwold
