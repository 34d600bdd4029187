#pragma once

#include "game/economy/item_dto.h"
#include "game/powerups/weapon_id.h"
#include "game/services/ads/ad_placement.h"

#include <functional>

namespace brackwold {

struct PowerUpAnimationChestDto {
    /// Nothing could be upgraded, so the chest holds coins at most.
    bool IsPlayerMaxedOut = true;
    std::vector<WeaponId> PossibleEvolutionWeapons;
};

/// Shows a chest being opened. What it holds has been granted already.
class IChestRewardTrigger {
public:
    virtual ~IChestRewardTrigger() = default;

    /// Each item is a power-up with the level that it has reached, or a stash of coins.
    virtual void DisplayReceivedPowerUps(const ItemList& items, const PowerUpAnimationChestDto& chest) = 0;
    virtual void DisplayReceivedItems(const ItemList& items) = 0;
    virtual void DisplayReceivedItemsWithAd(const ItemList& items, AdPlacement placement,
                                            std::function<void()> onAdWatched, int multiplier) = 0;
    virtual void Close() = 0;
};

} // namespace brackwold
