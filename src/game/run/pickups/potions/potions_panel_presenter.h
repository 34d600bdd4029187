/*
 * Declares the presenter of the potion inventory. `InitializeView` spawns the items, and hands
 * each through `SetUpItem` to `SetUpBuyButton`.
 */
#pragma once

#include "engine/scene/i_view_pool.h"
#include "game/run/pickups/potions/i_potions_model_pool.h"
#include "game/run/pickups/potions/potions_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class ICurrenciesPersistence;
class IRewardTargetsService;
class IShopPanelTrigger;
class ItemCatalog;

/// The player's stock of potions between runs, each with a button that buys more.
class PotionsPanelPresenter final : public PanelPresenter<PotionsPanelView> {
    void InitializeView() override;
    // Takes the offer by value because the button's callback keeps a copy.
    void SetUpItem(PotionInventoryItemView& item, PotionPackage offer);
    void SetUpBuyButton(ReactiveButton& button, PotionPackage offer);

    const ItemCatalog& _catalog = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IShopPanelTrigger& _shop = Inject();
    Lazy<IPotionsModelPool> _potions;
    // Items come from a pool and are spawned for the presenter's lifetime, so they are not deleted
    // by hand.
    Lazy<IViewPool<PotionInventoryItemView>> _itemViews;
};

} // namespace brackwold
