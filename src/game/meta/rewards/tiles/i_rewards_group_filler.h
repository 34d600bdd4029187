#pragma once

#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"

#include <string>
#include <vector>

namespace brackwold {

class Node;

/// A tile that is no item of the catalogue, such as a run's total of one currency.
struct RewardTile {
    SpriteRef Icon;
    std::string Title;
    std::string Subtitle;
    std::string Tooltip;
};

/// Fills the reward group (`<meta.rewards.group/>`) of another feature's panel: its tiles, greyed once claimed, under
/// the header when one is given.
class IRewardsGroupFiller {
public:
    virtual ~IRewardsGroupFiller() = default;

    virtual void Show(Node& group, const ItemList& items, bool claimed, const std::string& header) = 0;
    /// Replaces the tiles with these, and hides the group when there are none.
    virtual void ShowTiles(Node& group, const std::vector<RewardTile>& tiles) = 0;
};

} // namespace brackwold
