#pragma once

#include "base/reactive/observable.h"
#include "base/reactive/reactive_property.h"
#include "game/shop/events/i_free_tier_claimable.h"
#include "game/shop/events/treasure_road/endless_treasure_road_config.h"

#include <optional>
#include <vector>

namespace brackwold {

/// Opens the treasure road's panel, for the bubble and the inbox.
class IEndlessTreasureRoadPanelTrigger {
public:
    virtual ~IEndlessTreasureRoadPanelTrigger() = default;

    virtual void ShowPanel() = 0;
};

/// The endless treasure road: one scheduled event at a time, whose tiers of several rewards are claimed in order by a
/// gift, an ad or a purchase. It does not repeat: once all are claimed the event is over for the player.
class IEndlessTreasureRoadModel : public IFreeTierClaimable {
public:
    ~IEndlessTreasureRoadModel() override = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// The largest int until an event was chosen.
    virtual const ReactiveProperty<int>& CurrentRewardLevel() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    /// The tiers from the current level on, at most five.
    virtual std::vector<EndlessTreasureRoadRewardEntry> CurrentFiveRewards() const = 0;
    /// Empty without a current event.
    virtual const std::vector<EndlessTreasureRoadRewardEntry>& AllRewards() const = 0;
    virtual const std::optional<EndlessTreasureRoadEventData>& CurrentEvent() const = 0;
    /// -1 for none.
    virtual const ReactiveProperty<int>& CurrentEventId() const = 0;
    /// At every evaluation that finds the event active, the same event again too.
    virtual Observable<EndlessTreasureRoadEventData> OnNewEventStarted() const = 0;
    /// What the product that is being delivered pays, before scaling; moves the level past its tier.
    virtual ItemList GetNextPurchaseRewards() = 0;
    /// A gift or ad claim of the shown event's tier at the level; false once that event has ended or another is
    /// current.
    virtual bool SetNextRewardLevel(int shownEventId) = 0;
    virtual void InitiatePurchase(int tier) = 0;
    virtual void SetHasSeenPanel() = 0;
    virtual void VisitBubbleNotification() = 0;
};

} // namespace brackwold
