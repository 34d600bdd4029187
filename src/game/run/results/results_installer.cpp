/*
 * Binds what the end of a run needs into a container: one function the hints with their config,
 * the other the two result panels with the models and the factory behind them.
 */
#include "game/run/results/results_installer.h"

#include "engine/assets/config.h"
#include "game/run/game_over/game_over_hints.h"
#include "game/run/game_over/game_over_panel_presenter.h"
#include "game/run/game_over/game_over_panel_trigger_model.h"
#include "game/run/game_over/hero_reviver.h"
#include "game/run/results/chapter_complete_panel_presenter.h"
#include "game/run/results/run_completion_model.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallGameOverHints(Container& container) {
    BindConfig<GameOverHintConfig>(container, "run/game_over_hints");
    container.BindInterfacesAsSingleTo<GameOverHints>();
}

void InstallRunResults(Container& container) {
    // A factory, because each presenter takes a view and a callback that only its creator can
    // supply.
    container.BindFactory<IDoubleRewardsPresenterFactory, DoubleRewardsPresenter>();

    container.BindInterfacesAsSingleTo<GameOverPanelTriggerModel, IGameOverPanelTriggerModel>();
    container.BindInterfacesAsSingleTo<HeroReviver>();
    BindPanel<GameOverPanelPresenter>(container, "run/results/game_over_panel");

    // A single instance matters here: the flag against recording twice and the earlier best score
    // live in the object.
    container.BindInterfacesAsSingleTo<RunCompletionModel>();
    container.BindInterfacesAsSingleTo<LootTiles>();
    BindPanel<ChapterCompletePanelPresenter>(container, "run/results/chapter_complete_panel");
}

} // namespace brackwold
