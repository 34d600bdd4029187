#pragma once

#include "game/shop/panel/shop_panel_view.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class IEquipmentModel;
class IPlayerStatsModel;
class IRewardTargetsService;
class IShopBuilder;
class IShopButtonModel;
class IShopPanelTrigger;
class ITutorialModel;

/// Opens the shop, at a section when asked through the trigger, and builds its tiles once, at the first opening.
/// A plain opening after a close starts at the top; one at a section brings that section to the top.
class ShopPanelPresenter final : public PanelPresenter<ShopPanelView> {
public:
    void Initialize() override;
    Task<> OpenAtCategory(ShopCategoryType category);
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void ShowCoinBonus();
    void RebuildLayout();
    void SnapTo(ShopCategoryView& section);
    Task<> OpenAndReturnAtCategory(ShopCategoryType category);

    IShopBuilder& _builder = Inject();
    IHudResourcesPresenterFactory& _resourceBars = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IShopButtonModel& _shopButton = Inject();
    IEquipmentModel& _equipment = Inject();
    IShopPanelTrigger& _trigger = Inject();
    IPlayerStatsModel& _stats = Inject();
    ITutorialModel& _tutorial = Inject();
    bool _shouldScrollTop = false;
};

} // namespace brackwold
