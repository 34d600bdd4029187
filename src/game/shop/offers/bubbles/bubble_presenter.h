#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/shop/offers/bubbles/bubble_details.h"
#include "game/shop/offers/bubbles/queued_refill.h"

#include <vector>

namespace brackwold {

class BubbleView;
class IADFreeDailyRewardsModel;
class IBubbleHelper;
class IGenericOfferModel;
class IGrowthFundModel;
class IMoreBubblesPanel;
class INewYearsBoostModel;
class INoAdsModel;
class InboxPanelView;
class IOfferPopupPanelModel;
class ItemCatalog;
class NewYearsBoostPanelView;
class IPanelManagementService;
class IProgressPersistence;
class IOfferDetailsPopupPanelPresenter;
class IEndlessTreasureRoadModel;
class IEndlessTreasureRoadPanelTrigger;
class IOfferListModel;
class IOfferListPanelTrigger;
class IOfferRoadModel;
class IOfferRoadPanelTrigger;
class IShopAdRewardsBubblePresenter;
class IShopModel;
class IShopPanelTrigger;
struct FeatureUnlockConfig;
struct GrowthFundConfig;
struct NewYearsBoostConfig;

/// The main screen's bubble views, first to last.
struct OfferBubbleRow {
    std::vector<BubbleView*> Views;
};

/// The row of offer bubbles on the main screen: each timed bundle while it can be bought, soonest to end first among
/// equals, and the area pack of the furthest area on sale; before them the trial day without ads while it waits in the
/// inbox or runs, the New Year's boost in its window, the growth fund and the offer events. The day's free reward,
/// when it shows, takes the last place. When more run than the row has room for, its last bubble opens the rest.
class BubblePresenter final : public IInitializable {
public:
    void Initialize() override;
    void OnOfferChanged();

private:
    /// The bubbles in the row's order, before the room is counted.
    std::vector<BubbleDetails> GatherBubbleDetails();
    void AddNoAdsTrial(std::vector<BubbleDetails>& details);
    /// The New Year's boost in its window, then the growth fund, each from the chapter that shows it until paid out.
    void AddChapterTracks(std::vector<BubbleDetails>& details);
    /// The running offer list, treasure road and offer road.
    void AddOfferEvents(std::vector<BubbleDetails>& details);
    void AddTimedOffers(std::vector<BubbleDetails>& details);
    void AddAreaPack(std::vector<BubbleDetails>& details);
    void OnOfferTap(IGenericOfferModel& offer);

    IShopModel& _shop = Inject();
    IADFreeDailyRewardsModel& _dailyRewards = Inject();
    const IShopAdRewardsBubblePresenter& _dailyRewardBubble = Inject();
    IBubbleHelper& _helper = Inject();
    IMoreBubblesPanel& _moreBubbles = Inject();
    IOfferDetailsPopupPanelPresenter& _details = Inject();
    IShopPanelTrigger& _shopPanel = Inject();
    IOfferRoadModel& _offerRoad = Inject();
    IOfferRoadPanelTrigger& _offerRoadPanel = Inject();
    IEndlessTreasureRoadModel& _treasureRoad = Inject();
    IEndlessTreasureRoadPanelTrigger& _treasureRoadPanel = Inject();
    IOfferListModel& _offerList = Inject();
    IOfferListPanelTrigger& _offerListPanel = Inject();
    INewYearsBoostModel& _newYearsBoost = Inject();
    const NewYearsBoostConfig& _newYearsBoostConfig = Inject();
    IGrowthFundModel& _growthFund = Inject();
    const GrowthFundConfig& _growthFundConfig = Inject();
    IProgressPersistence& _progress = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IPanelManagementService& _panels = Inject();
    const INoAdsModel& _noAds = Inject();
    IOfferPopupPanelModel& _offerPopup = Inject();
    const ItemCatalog& _items = Inject();
    IDisposer& _lifetime = Inject();
    TransientDisposer _transientDisposer{_lifetime};
    QueuedRefill _queuedRefill{_lifetime, [this] { OnOfferChanged(); }};
    const OfferBubbleRow& _row = Inject();
    const std::vector<BubbleView*>& _bubbleViews = _row.Views;
    std::vector<IGenericOfferModel*> _timeLimitedOfferModels;
    std::vector<IGenericOfferModel*> _progressionOffers;
};

} // namespace brackwold
