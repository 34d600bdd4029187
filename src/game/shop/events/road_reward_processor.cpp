/*
 * Swaps a road product's item for the payout of the tier it was bought for. The item's type
 * selects the model to ask, and the result goes through the general items processor.
 */
#include "game/shop/events/road_reward_processor.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_data.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"

namespace brackwold {

bool RoadRewardProcessor::Handles(const Item& item) const {
    return item.Is(CustomItemType::OfferRoadReward) || item.Is(CustomItemType::EndlessTreasureRoadReward);
}

ItemList RoadRewardProcessor::ProcessPayout(const ItemData& entry, const ItemDto&) {
    ItemList rewards;
    if (entry.Item.Is(CustomItemType::OfferRoadReward)) {
        if (const std::optional<ItemDto> reward = _offerRoad.GetNextPurchaseReward())
            rewards.push_back(*reward);
    } else {
        // Handles admits two types, so this branch is the treasure road's. Only its rewards pass
        // through the calculator; the offer road's is granted as the model gives it.
        rewards = _calculator->ReplaceDTOs(_treasureRoad.GetNextPurchaseRewards(), ScalableMethod::Monetization, true);
    }
    if (rewards.empty()) {
        _logger.Warning("A reward road's product came for no tier, and granted nothing");
        return {};
    }
    return _items->ProcessPayout(rewards, true);
}

} // namespace brackwold
