#pragma once

#include "base/inject/inject.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"

namespace brackwold {

class IADFreeDailyRewardsModel;
class INetworkConnectionProvider;
class IToasterMessageModel;
class DailyRewardsAdButton;
class ItemCatalog;
class ShopDailyRewardsView;
struct FeatureUnlockConfig;

/// The shop's row of free rewards: one ad button for each, in today's order, and a countdown to the next day once all
/// are claimed. The model counts and grants; this only mirrors it.
class ADFreeDailyRewardsPresenter final : public ISetup {
public:
    ADFreeDailyRewardsPresenter(ShopDailyRewardsView& view, IDisposer& disposer);
    void Setup() override { Initialize(); }

    void Initialize();
    void UpdatePayloads();
    void SetAdCoinAvailableState(bool canCollect, int amountCollected);
    /// All three were claimed: the title counts down to the next day.
    bool ShouldShowTimer() const;

private:
    void ShowTitle();

    IDisposer& _disposer = Inject();
    ITransientDisposer& _transientDisposer = Inject();
    IADFreeDailyRewardsModel& _model = Inject();
    IRewardedAdButtonPresenterFactory& _rewardedAdButtonControllerFactory = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    IToasterMessageModel& _toasterMessageModel = Inject();
    const FeatureUnlockConfig& _featureUnlockConfig = Inject();
    INetworkConnectionProvider& _networkConnectionProvider = Inject();
    ShopDailyRewardsView& _view;
    std::vector<std::pair<DailyRewardsAdButton*, RewardedAdButtonPresenter*>> _adButtons;
};

using IADFreeDailyRewardsPresenterFactory = IFactory<ADFreeDailyRewardsPresenter&, ShopDailyRewardsView&, IDisposer&>;

} // namespace brackwold
