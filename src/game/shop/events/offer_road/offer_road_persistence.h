#pragma once

#include "base/inject/inject.h"
#include "game/shop/events/reward_road_persistence.h"

namespace brackwold {

/// The offer road's progress, in the purchase records' own fields.
class OfferRoadPersistence final : private IapSavegameHolder, public RewardRoadPersistence {
public:
    OfferRoadPersistence()
        : RewardRoadPersistence({_savegame.OfferRoadEventId, _savegame.OfferRoadRewardLevels,
                                 _savegame.OfferRoadHasSeenPanel, _savegame.VisitedOfferRoadBubbleNotifications,
                                 _savegame.OfferRoadOpenPurchases}) {}
};

} // namespace brackwold
