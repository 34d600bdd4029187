#pragma once

#include "game/run/pickups/potion_type.h"

namespace brackwold {

/// Gives the hero the effects of potions.
class IPotionsHandler {
public:
    virtual ~IPotionsHandler() = default;

    /// It has been paid for. A potion that is still at work starts afresh: durations never add up.
    virtual void UsePotion(PotionType type) = 0;
};

} // namespace brackwold
