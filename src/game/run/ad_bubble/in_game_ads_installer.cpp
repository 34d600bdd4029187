/*
 * Wires the ad bubble of a run into a container, from its config and view template to the classes
 * that drive it. The heal strategy, the model and the presenter are marked NonLazy, as nobody
 * needs to ask for them first.
 */
#include "game/run/ad_bubble/in_game_ads_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/run/ad_bubble/in_game_ad_bubble_model.h"
#include "game/run/ad_bubble/in_game_ad_bubble_view.h"
#include "game/run/ad_bubble/in_game_ad_heal_strategy.h"
#include "game/run/ad_bubble/in_game_ads_bubble_presenter.h"
#include "game/run/ad_bubble/in_game_ads_strategy_pool.h"

namespace brackwold {

void InstallInGameAds(Container& container) {
    BindConfig<InGameAdsConfig>(container, "run/in_game_ads");
    BindTemplate<InGameAdBubbleView>(container, "run/ad_bubble/bubble");
    container.BindInterfacesAsSingleTo<InGameAdsStrategyPool, IInGameAdsStrategyPool>();
    // Bound under the interface that the strategy pool gathers with InjectAll, so a further
    // strategy joins the pool through a binding like this one.
    container.BindInterfacesAsSingleTo<InGameAdHealStrategy, IInGameAdStrategy>().NonLazy();
    container.BindInterfacesAsSingleTo<InGameAdBubbleModel, IInGameAdBubbleModel>().NonLazy();
    container.BindInterfacesAsSingleTo<InGameAdsBubblePresenter>().NonLazy();
}

} // namespace brackwold
