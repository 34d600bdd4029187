/*
 * Binds the statistics models of a run, each as a single instance behind its interfaces.
 */
#include "game/run/hud/statistics/in_game_statistics_installer.h"

#include "base/inject/container.h"
#include "game/run/hud/statistics/gameplay_statistics_model.h"
#include "game/run/hud/statistics/player_statistics_model.h"

namespace brackwold {

void InstallInGameStatistics(Container& container) {
    container.BindInterfacesAsSingleTo<HighScoreStatisticsModel, IHighScoreStatisticsModel>();
    container.BindInterfacesAsSingleTo<GameplayStatisticsModel, IGameplayStatisticsModel>();
    // Both interfaces must lead to one object, or reported movement would not reach the totals.
    container.BindInterfacesAsSingleTo<PlayerStatisticsModel, IPlayerStatistics, IPlayerStatisticsUpdater>();
}

} // namespace brackwold
