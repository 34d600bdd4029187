#pragma once

#include "base/reactive/reactive_property.h"
#include "game/shop/events/i_free_tier_claimable.h"
#include "game/shop/events/offer_road/offer_road_config.h"

#include <optional>
#include <vector>

namespace brackwold {

/// Opens the offer road's panel, for the bubble and the inbox.
class IOfferRoadPanelTrigger {
public:
    virtual ~IOfferRoadPanelTrigger() = default;

    virtual void ShowPanel() = 0;
};

/// The offer road: one scheduled event at a time, whose tiers are claimed in order by a gift, an ad or a purchase.
class IOfferRoadModel : public IFreeTierClaimable {
public:
    ~IOfferRoadModel() override = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// The tiers claimed of the current event; the largest int until an event was chosen.
    virtual const ReactiveProperty<int>& CurrentRewardLevel() const = 0;
    virtual std::optional<ItemDto> CurrentReward() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual const std::optional<OfferRoadEventData>& CurrentEvent() const = 0;
    /// The current event's id; -1 for none.
    virtual const ReactiveProperty<int>& CurrentEventId() const = 0;
    virtual bool ShouldShowPopup() const = 0;
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    /// Empty without a current event.
    virtual const std::vector<OfferRoadRewardEntry>& CurrentRewards() const = 0;
    /// A claim of the shown event's tier at the current level by gift or ad. False, and nothing changes, once the
    /// event has ended or another is current: the panel that showed it is stale.
    virtual bool SetNextRewardLevel(int shownEventId) = 0;
    virtual void SetRewardLevel(int level) = 0;
    /// Starts the store purchase of a store tier of the current event, and keeps event and tier with it.
    virtual void InitiatePurchase(int tier) = 0;
    /// What the product that is being delivered pays; moves the level past its tier. None when it is for no tier.
    virtual std::optional<ItemDto> GetNextPurchaseReward() = 0;
    virtual void SetHasSeenPanel() = 0;
    virtual void VisitBubbleNotification() = 0;
};

} // namespace brackwold
