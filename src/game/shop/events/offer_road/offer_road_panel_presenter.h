#pragma once

#include "base/lifetime/disposer.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/offer_road/offer_road_panel_view.h"
#include "game/shop/events/road_panel_presenter_base.h"
#include "game/shop/offers/i_interstitial_popup.h"

namespace brackwold {

/// The offer road's panel. It shows the event that is current when it opens, rebuilt when that changed, and closes
/// when the event ends or another is current. Only the tier at the level can be claimed: any other says so in a toast.
/// Also the road's entry in the popup queue, which opens it until its event was seen.
class OfferRoadPanelPresenter final : public RoadPanelPresenterBase<OfferRoadPanelView, IOfferRoadModel>,
                                      public IInterstitialPopup,
                                      public IOfferRoadPanelTrigger {
public:
    InterstitialPopupSlot Slot() const override { return InterstitialPopupSlot::OfferRoad; }
    bool ShouldShowPopup() const override;
    void ShowPopup() override { Open(); }
    std::string HeldFor() const override;
    void ShowPanel() override { Open(); }

    void OnPurchaseClicked(int purchaseIndex, const OfferRoadRewardEntry& tier, const ItemDto& shownReward);
    void SetRewardsCollected(int currentLevel);

private:
    void OnBeforeOpen() override;
    int ShownEventId() const override { return _builtEventId; }
    void BuildRoad();

    /// Everything bound to the road on show; a new event rebuilds it.
    TransientDisposer _roadDisposer{Lifetime()};
    int _builtEventId = -1;
};

} // namespace brackwold
