#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"

#include <functional>

namespace brackwold {

class INetworkConnectionProvider;
class IOfferPopupPanelModel;
class IReshuffleLevelUpModel;
class IShopPanelTrigger;
class ITutorialPersistence;
class PowerUpSelectionPanelView;

/// Shows the level-up panel's reshuffle at its present price: an ad, gems or nothing.
class ReshuffleButtonsPresenter final : public TaskOwner {
public:
    ReshuffleButtonsPresenter(PowerUpSelectionPanelView& view, std::function<void()> reshuffle);

private:
    void Refresh();
    void OnNormalButtonClicked();
    Task<> ReshuffleUpgrades();

    IDisposer& _disposer = Inject();
    INetworkConnectionProvider& _network = Inject();
    INoAdsModel& _noAds = Inject();
    IReshuffleLevelUpModel& _model = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    IShopPanelTrigger& _shop = Inject();
    ITutorialPersistence& _tutorial = Inject();
    /// Without it, nothing offers to remove the ads.
    IOfferPopupPanelModel* _offers = InjectOptional();

    PowerUpSelectionPanelView& _view;
    std::function<void()> _reshuffle;
};

} // namespace brackwold
