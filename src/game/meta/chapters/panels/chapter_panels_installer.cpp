/*
 * Registers the chapter rewards panel and the areas panel with the container, along with the pool
 * of enemy tiles that the first one spawns from and the trigger that opens the second on a given
 * area.
 */
#include "game/meta/chapters/panels/chapter_panels_installer.h"

#include "game/meta/chapters/panels/area_visualization_panel.h"
#include "game/meta/chapters/panels/chapter_rewards_panel.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallChapterPanels(Container& container) {
    BindViewPool<ChapterOverviewEnemyView>(container, "meta/chapters/enemy_tile");
    BindPanel<ChapterRewardsPanelPresenter>(container, "meta/chapters/rewards_panel");
    BindPanelTrigger<AreaType>(container);
    BindPanel<AreaVisualizationPanelPresenter>(container, "meta/chapters/areas_panel");
}

} // namespace brackwold
