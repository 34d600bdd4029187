#pragma once

#include "game/shop/energy/shop_energy_panel_view.h"
#include "game/ui/controls/rewarded_ad_button_presenter.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class IDiscountedEnergyModel;
class IEnergyModel;
class IEnergyRefillModel;
class ILevelPaymentModel;
class IShopPanelTrigger;
struct EnergyConfig;

/// Shows the two refills of the energy refill model and triggers them. The level starter opens it when a chapter
/// cannot be paid, and comes back to the panel below when it closes; the resource bar opens it as a boost. Its title
/// says which, as long as it is open.
class ShopEnergyPanelPresenter final : public PanelPresenter<ShopEnergyPanelView> {
private:
    void InitializeView() override;
    void OnBeforeOpen() override;
    void UpdateViewBuyButtonText();
    void OnBuyClicked();

    IEnergyModel& _energy = Inject();
    IDiscountedEnergyModel& _discountedEnergy = Inject();
    IEnergyRefillModel& _refills = Inject();
    ILevelPaymentModel& _levelPayment = Inject();
    const EnergyConfig& _config = Inject();
    IRewardedAdButtonPresenterFactory& _adButtons = Inject();
    IShopPanelTrigger& _shop = Inject();
};

} // namespace brackwold
