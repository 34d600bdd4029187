/*
 * Binds the statistics classes in three groups: the lifetime figures, the panel with its sharing,
 * and the classes that work within a run.
 */
#include "game/run/statistics/statistics_installer.h"

#include "game/persistence/bind_savegame.h"
#include "game/run/statistics/gameplay_statistics_panel_model.h"
#include "game/run/statistics/gameplay_statistics_panel_presenter.h"
#include "game/run/statistics/share_run_statistics_model.h"
#include "game/run/statistics/social_match_statistics_model.h"
#include "game/run/statistics/statistics_persistence.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallLifetimeStatistics(Container& container) {
    // StatisticsPersistence injects this savegame by reference, so the two bindings belong
    // together.
    BindSavegame<StatisticsSavegame>(container);
    container.BindInterfacesAsSingleTo<StatisticsPersistence, IStatisticsPersistence>();
}

void InstallRunStatisticsPanel(Container& container) {
    // The presenter injects both this trigger and the share model bound next.
    BindPanelTrigger<StatisticsRequest>(container);
    container.BindInterfacesAsSingleTo<ShareRunStatisticsModel, IShareRunStatisticsModel>();
    BindPanel<GameplayStatisticsPanelPresenter>(container, "run/statistics/panel");
}

void InstallRunStatistics(Container& container) {
    // It injects IStatisticsPersistence, so the bindings of InstallLifetimeStatistics must be
    // reachable from this container.
    container.BindInterfacesAsSingleTo<SocialMatchStatisticsModel, ISocialMatchStatisticsModel>();
    container.BindInterfacesAsSingleTo<GameplayStatisticsPanelModel, IGameplayStatisticsPanelModel>();
}

} // namespace brackwold
