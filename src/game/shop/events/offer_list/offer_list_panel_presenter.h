#pragma once

#include "base/lifetime/disposer.h"
#include "game/shop/events/offer_list/i_offer_list_model.h"
#include "game/shop/events/offer_list/offer_list_panel_view.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class GenericRewardBuilder;
class IChestRewardTrigger;
class IParticlesService;
class IScalableRewardsCalculator;
class IShopModel;
class ITransactionProcessor;
class ItemCatalog;
class RewardsReceivedPanelTrigger;

/// The offer list's panel. Its rows are built at the first opening of each event, from that event's offers; the ad
/// offer pays once an event, and the bonuses in order as the purchases reach their counts. It closes once the event
/// has ended.
class OfferListPanelPresenter final : public PanelPresenter<OfferListPanelView>, public IOfferListPanelTrigger {
public:
    void Initialize() override;
    void ShowPanel() override { Open(); }
    Task<> OpenAsync() override;

private:
    void OnBeforeOpen() override;
    void BuildRows();
    void FillPayouts(OfferListOfferView& row, const ItemList& items);
    void RefreshBonusTrack();
    void RefreshBonusProgress();
    void ClaimBonus(int bonusIndex);
    void RefreshWatchedState();
    void PayAdOffer();

    IOfferListModel& _model = Inject();
    const ItemCatalog& _catalog = Inject();
    IShopModel& _shop = Inject();
    ITransactionProcessor& _transactions = Inject();
    RewardsReceivedPanelTrigger& _rewardsReceived = Inject();
    IChestRewardTrigger& _chestRewards = Inject();
    IParticlesService& _particles = Inject();
    const IScalableRewardsCalculator& _scalable = Inject();
    const GenericRewardBuilder& _rewardBuilder = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    /// What is bound to the rows of the event on show.
    TransientDisposer _rowsDisposer{Lifetime()};
    std::string _builtId;
};

} // namespace brackwold
