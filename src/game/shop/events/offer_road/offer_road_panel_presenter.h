#pragma once

#include "base/lifetime/disposer.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/shop/events/offer_road/i_offer_road_model.h"
#include "game/shop/events/offer_road/offer_road_panel_view.h"
#include "game/shop/offers/i_interstitial_popup.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IOfferRoadModel;
class IShopModel;
class IToasterMessageModel;
class ITransactionProcessor;
class ItemCatalog;
class RewardsReceivedPanelTrigger;

/// The offer road's panel. It shows the event that is current when it opens, rebuilt when that changed, and closes
/// when the event ends. Only the tier at the level can be claimed: any other says so in a toast. Also the road's entry
/// in the popup queue, which opens it until its event was seen.
class OfferRoadPanelPresenter final : public PanelPresenter<OfferRoadPanelView>,
                                      public IInterstitialPopup,
                                      public IOfferRoadPanelTrigger {
public:
    void Initialize() override;

    InterstitialPopupSlot Slot() const override { return InterstitialPopupSlot::OfferRoad; }
    bool ShouldShowPopup() const override;
    void ShowPopup() override { Open(); }
    void ShowPanel() override { Open(); }

    Task<> OpenAsync() override;
    void OnPurchaseClicked(int purchaseIndex, const OfferRoadRewardEntry& tier, const ItemDto& shownReward);
    void ShowNotYetUnlockedToaster();
    void SetRewardsCollected(int currentLevel);

private:
    void OnBeforeOpen() override;
    /// The event on show has ended, or another one is current.
    bool IsStale() const;
    Task<> CloseWhenStale();
    void BuildRoad();

    IOfferRoadModel& _model = Inject();
    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IScalableRewardsCalculator& _scalable = Inject();
    IShopModel& _shop = Inject();
    IToasterMessageModel& _toaster = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    /// Everything bound to the road on show; a new event rebuilds it.
    TransientDisposer _roadDisposer{Lifetime()};
    int _builtEventId = -1;
};

} // namespace brackwold
