#pragma once

#include "engine/render/sprite_ref.h"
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
    /// Gives a crystal of a pool that serves several kinds (the lucky wheel's tokens) the look of the kind it holds:
    /// its damage states, or its template's when there are none, and the icon of what it holds.
    virtual void SetupVisuals(BreakableItemView& view, const std::vector<SpriteRef>& states,
                              const SpriteRef& icon) const = 0;
};

} // namespace brackwold
