#pragma once

#include "game/run/pickups/breakable_item_type.h"
#include "playtest/core/harness.h"

namespace brackwold {

class BreakableItemView;

/// Puts a whole crystal near the hero. The run must allow its kind, and be on the endless floor.
BreakableItemView& PlaceCrystal(Harness& game, BreakableItemType type, Vec2 offsetFromHero, int hitPoints);

} // namespace brackwold
