/*
 * Binds the stat modifiers of the main screen, and the panel with its pooled lines that shows
 * stats.
 */
#include "game/meta/stats/stats_installer.h"

#include "game/meta/stats/main_screen_stat_modifier_pool.h"
#include "game/meta/stats/stats_panel_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallMainScreenStats(Container& container) {
    // Created along with the scope, since its constructor subscribes to the sources of the stats
    // and must not wait until something asks for it.
    container.BindInterfacesAsSingleTo<MainScreenStatModifierPool>().NonLazy();
    BindViewPool<StatLineView>(container, "meta/stats/line");
    BindPanel<StatsPanelPresenter>(container, "meta/stats/panel");
}

} // namespace brackwold
