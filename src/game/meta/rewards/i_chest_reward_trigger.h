#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/meta/rewards/chests/chest_reward_dto.h"

namespace brackwold {

struct TalentData;

/// Shows a chest being opened. What it holds has been granted already. Chests wait their turn, and the displayed
/// currencies catch up as each one closes.
class IChestRewardTrigger {
public:
    virtual ~IChestRewardTrigger() = default;

    /// Each item is a power-up with the level that it has reached, or a stash of coins.
    virtual void DisplayReceivedPowerUps(const ItemList& items, const PowerUpAnimationChestDto& chest) = 0;
    virtual void DisplayReceivedItems(const ItemList& items) = 0;
    virtual void DisplayReceivedItemsWithAd(const ItemList& items, AdPlacement placement,
                                            std::function<void()> onAdWatched, int multiplier) = 0;
    /// Then offers more of the same chest. With no items, that is all it does.
    virtual void DisplayGachaChestRewards(const ItemList& items, IGachaRewardModel& gacha) = 0;
    virtual void DisplayAdventureChestRewards(const ItemList& items) = 0;
    /// Each talent's icon, with the levels that an offer names for it, in the offer's order.
    virtual void DisplayTalentOfferRewards(const OrderedDictionary<const TalentData*, int>& talents) = 0;
    virtual void DisplayReceivedNoAdsTrial(const ItemList& items) = 0;
    /// Closes the chest on show.
    virtual void Close() = 0;
};

} // namespace brackwold
