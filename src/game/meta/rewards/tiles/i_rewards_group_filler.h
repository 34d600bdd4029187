#pragma once

#include "game/economy/item_dto.h"

#include <string>

namespace brackwold {

class Node;

/// Fills the reward group (`<meta.rewards.group/>`) of another feature's panel: its tiles, greyed once claimed, under
/// the header when one is given.
class IRewardsGroupFiller {
public:
    virtual ~IRewardsGroupFiller() = default;

    virtual void Show(Node& group, const ItemList& items, bool claimed, const std::string& header) = 0;
};

} // namespace brackwold
