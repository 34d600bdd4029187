#pragma once

#include "game/run/pickups/breakable_item_type.h"

#include <vector>

namespace brackwold {

class BreakableItemView;
class LevelBackgroundView;
class Node;

/// The crystals that this run may have, from one pool for each kind.
class IBreakableItemsPoolProvider {
public:
    virtual ~IBreakableItemsPoolProvider() = default;

    /// Those that the mode does not ban and the player has reached. The lucky wheel's are not listed.
    virtual const std::vector<BreakableItemType>& AllowedBreakableItems() const = 0;
    /// The view has yet to be set up. It takes the location until the ground despawns its items.
    virtual BreakableItemView& Spawn(BreakableItemType type, LevelBackgroundView& ground, Node& location) = 0;
};

} // namespace brackwold
