#pragma once

#include "base/lifetime/disposer.h"
#include "game/shop/events/treasure_road/endless_treasure_road_panel_view.h"
#include "game/shop/events/treasure_road/i_endless_treasure_road_model.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IRandom;
class IScalableRewardsCalculator;
class IShopModel;
class IToasterMessageModel;
class ITransactionProcessor;
class ItemCatalog;
class RewardsReceivedPanelTrigger;
struct EndlessTreasureRoadConfig;

/// The treasure road's panel: a window of five tiers from the level on, only the top one claimable. Each claim slides
/// the window up, by a gift or an ad here or by a store purchase wherever it was delivered. It closes once its event
/// has ended or another is current.
class EndlessTreasureRoadPanelPresenter final : public PanelPresenter<EndlessTreasureRoadPanelView>,
                                                public IEndlessTreasureRoadPanelTrigger {
public:
    void Initialize() override;
    void ShowPanel() override { Open(); }
    Task<> OpenAsync() override;

    void UpdateAll();
    void UpdateRewardsView();
    void OnPurchaseClicked(int purchaseIndex, const EndlessTreasureRoadRewardEntry& tier,
                           const std::vector<EndlessTreasureRewardDto>& shownRewards);
    void ShowNotYetUnlockedToaster();

private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    bool IsStale() const;
    Task<> CloseWhenStale();

    IEndlessTreasureRoadModel& _model = Inject();
    const EndlessTreasureRoadConfig& _settings = Inject();
    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    const IScalableRewardsCalculator& _scalable = Inject();
    IShopModel& _shop = Inject();
    IToasterMessageModel& _toaster = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    IRandom& _random = Inject();
    /// Everything bound to the window on show; cleared at every rebuild.
    TransientDisposer _rewardViewDisposer{Lifetime()};
    int _shownEventId = -1;
    int _shownLevel = -1;
};

} // namespace brackwold
