#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IEndlessTreasureRoadModel;
class ILogger;
class IOfferRoadModel;
class IScalableRewardsCalculator;

/// Grants a reward road's store product: its item stands for the tier that the purchase was for, which the road's
/// model tells, and that tier's payout is granted in its place.
class RoadRewardProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IOfferRoadModel& _offerRoad = Inject();
    IEndlessTreasureRoadModel& _treasureRoad = Inject();
    Lazy<IScalableRewardsCalculator> _calculator;
    Lazy<IItemsProcessor> _items;
    ILogger& _logger = Inject();
};

} // namespace brackwold
