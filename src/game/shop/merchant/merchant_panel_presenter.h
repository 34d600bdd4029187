#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/shop/merchant/merchant_loyalty_presenter.h"
#include "game/shop/merchant/merchant_offer_type.h"
#include "game/shop/merchant/merchant_panel_view.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

#include <map>

namespace brackwold {

class Container;
class IGenericMessageService;
class IMainScreenButtons;
class IMerchantAdModel;
class IMerchantModel;
class IMerchantOfferModel;
class IRewardTargetsService;
struct FeatureUnlockConfig;

/// One offer's tile: what it pays, its value and price; once bought it shows so until its set restocks.
class MerchantIapPackagePresenter final : public ISetup {
public:
    MerchantIapPackagePresenter(IMerchantOfferModel& model, MerchantIapPackageView& view, IDisposer& disposer);
    void Setup() override;

private:
    IMerchantOfferModel& _model;
    MerchantIapPackageView& _view;
    IDisposer& _disposer;
};

using IMerchantIapPackagePresenterFactory =
    IFactory<MerchantIapPackagePresenter&, IMerchantOfferModel&, MerchantIapPackageView&, IDisposer&>;

/// The merchant's panel. It shows the set that the model holds as current, and rebuilds the tiles, the countdown and
/// the free reward's ad button whenever the tabs change it. The main screen's merchant button opens it from the
/// merchant's chapter.
class MerchantPanelPresenter final : public PanelPresenter<MerchantPanelView> {
public:
    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void SetupButtonNavigation();
    void OnMerchantTypeChanged(MerchantOfferType type);

    IMerchantModel& _model = Inject();
    IMerchantAdModel& _adModel = Inject();
    IMainScreenButtons& _buttons = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    IHudResourcesPresenterFactory& _resources = Inject();
    IMerchantIapPackagePresenterFactory& _tiles = Inject();
    IMerchantLoyaltyPresenterFactory& _loyalty = Inject();
    IGenericMessageService& _messages = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    TransientDisposer _setDisposer{Lifetime()};
    std::map<MerchantOfferType, ReactiveButton*> _dealsButtons;
};

} // namespace brackwold
