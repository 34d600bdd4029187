/*
 * Pays out a bought offer road tier: the product's item names no reward itself, so the model
 * supplies the tier's reward, which then goes through the general items processor; with no reward,
 * nothing is granted.
 */
#include "game/shop/events/offer_road/offer_road_reward_processor.h"

#include "game/app/logging/i_logger.h"
#include "game/economy/item_data.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"

namespace brackwold {

bool OfferRoadRewardProcessor::Handles(const Item& item) const {
    return item.Is(CustomItemType::OfferRoadReward);
}

ItemList OfferRoadRewardProcessor::ProcessPayout(const ItemData&, const ItemDto&) {
    const std::optional<ItemDto> reward = _offerRoad.GetNextPurchaseReward();
    if (!reward) {
        _logger.Warning("An offer road product came for no tier, and granted nothing");
        return {};
    }
    return _items->ProcessPayout({*reward}, true);
}

} // namespace brackwold
