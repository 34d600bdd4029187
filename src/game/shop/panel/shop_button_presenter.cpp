/*
 * Adds the shop button to the main screen and passes the model's count, badge and free mark on to
 * it. A tap opens the shop and then dismisses the badge.
 */
#include "game/shop/panel/shop_button_presenter.h"

#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/shop/i_shop_panel_trigger.h"
#include "game/shop/panel/i_shop_button_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class ShopPanelView;

void ShopButtonPresenter::Initialize() {
    MainScreenButton& button =
        _buttons.Add(MainScreenButtonId::Shop, [this] { OpenShop(); }, {.TutorialSteps = {TutorialStepId::ClaimChest}});
    // The three handlers keep a reference to the button, so it must live as long as the disposer's
    // subscriptions.
    _model.NotificationCount()
        .Subscribe([&button](std::int64_t count) { button.SetNotificationAmount(count); })
        .AddTo(_disposer);
    _model.NotificationVisible()
        .Subscribe([&button](bool visible) { button.SetNotificationVisible(visible); })
        .AddTo(_disposer);
    _model.FreeIndicatorVisible()
        .Subscribe([&button](bool visible) { button.SetFreeIndicatorVisible(visible); })
        .AddTo(_disposer);
}

void ShopButtonPresenter::OpenShop() {
    if (_tutorial[TutorialStepId::ClaimChest].Active().Value())
        _trigger.Show(ShopCategoryType::EquipmentChests);
    else
        _panels.Open<ShopPanelView>();
    // Runs on both routes. It hides the badge but leaves the count as it was.
    _model.DismissNotification();
}

} // namespace brackwold
