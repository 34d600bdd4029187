/*
 * Binds the pass's presenters, pooled tier views and factories into the given container, so that
 * its panel, popup and widget can be resolved there.
 */
#include "game/shop/battle_pass/battle_pass_ui_installer.h"

#include "base/inject/container.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/main_screen/main_screen_view.h"
#include "game/shop/battle_pass/panels/battle_pass_panel_presenter.h"
#include "game/shop/battle_pass/panels/battle_pass_popup_presenter.h"
#include "game/shop/battle_pass/panels/battle_pass_tier_presenter.h"
#include "game/shop/battle_pass/panels/battle_pass_widget.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallBattlePassUI(Container& container) {
    container.BindFactory<IBattlePassTierPresenterFactory, BattlePassTierPresenter>();
    container.BindFactory<IBattlePassLastTierPresenterFactory, BattlePassLastTierPresenter>();
    // Bound as an interstitial popup too, unlike the panel below.
    BindPanel<BattlePassPopupPresenter, IInterstitialPopup>(container, "shop/battle_pass/popup");
    BindViewPool<BattlePassTierView>(container, "shop/battle_pass/tier");
    container.BindFactory<IScrollContentControllerFactory<BattlePassTierView>,
                          ScrollContentController<BattlePassTierView>>();
    BindPanel<BattlePassPanelPresenter>(container, "shop/battle_pass/panel");
    // This view is looked up instead of bound to a path: it sits inside the main screen, which
    // must be resolvable from the scope and hold a node of exactly this name with the view on it.
    container.BindToMethod<BattlePassWidgetView>([](Container& scope) -> auto& {
        return *scope.Resolve<MainScreenView>().GetNode().Find("battlePassWidget")->Get<BattlePassWidgetView>();
    });
    container.BindInterfacesAsSingleTo<BattlePassWidgetPresenter>();
}

} // namespace brackwold
