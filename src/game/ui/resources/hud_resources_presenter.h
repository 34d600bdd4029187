#pragma once

#include "base/inject/inject.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

class ICurrenciesPersistence;
class IDiscountedEnergyModel;
class IEnergyModel;
class IHeroFeatureModel;
class IRefillableCurrencyModel;
class IRefillableCurrencyModelPool;
class IPanelManagementService;
class IShopPanelTrigger;
class ItemCatalog;

/// Keeps every counter of a resource bar current until the disposer ends. The counters of coins and gems open the shop
/// at their section, and the energy counter opens the energy panel.
class HudResourcesPresenter {
public:
    HudResourcesPresenter(HudResourcesView& view, IDisposer& disposer);

private:
    void ShowAmount(HudResourceItemView& item);
    void ShowEnergy(HudResourceItemView& item);
    void ShowTickets(HudResourceItemView& item, const IRefillableCurrencyModel& tickets);
    void ShowHeroShards(HudResourceItemView& item);
    void LeadToShop(HudResourceItemView& item);

    IDisposer& _disposer;
    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IEnergyModel& _energy = Inject();
    IDiscountedEnergyModel& _unlimitedEnergy = Inject();
    IRefillableCurrencyModelPool& _refillables = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IShopPanelTrigger& _shop = Inject();
    IPanelManagementService& _panels = Inject();
};

/// `_resourceBars.Create(*View().Resources, Lifetime());`
using IHudResourcesPresenterFactory = IFactory<HudResourcesPresenter&, HudResourcesView&, IDisposer&>;

} // namespace brackwold
