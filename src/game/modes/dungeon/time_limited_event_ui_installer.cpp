/*
 * Registers the league event's main-screen objects with the container; nothing is shown or opened
 * here. The summary model is bound as one object. Each panel presenter is tied to the template
 * path it is built from, and rows and bubbles get a pool and a factory.
 */
#include "game/modes/dungeon/time_limited_event_ui_installer.h"

#include "game/modes/dungeon/panels/demote_panel.h"
#include "game/modes/dungeon/panels/dungeon_event_panel_presenter.h"
#include "game/modes/dungeon/panels/league_info_panel.h"
#include "game/modes/dungeon/panels/summary_panel.h"
#include "game/modes/dungeon/panels/time_limited_event_bubble_presenter.h"
#include "game/modes/dungeon/time_limited_event_summary_model.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallTimeLimitedEventUI(Container& container) {
    // Both interfaces lead to the same single model, so what is done through the cheat interface
    // shows in the summary.
    container.BindInterfacesAsSingleTo<TimeLimitedEventSummaryModel, ITimeLimitedEventSummaryModel,
                                       ICheatTimeLimitedEventSummaryModel>();
    BindPanel<TimeLimitedEventSummaryPanelPresenter>(container, "modes/dungeon/summary_panel");
    // The bubble needs a panel view and a disposer that exist only at run time, so a factory is
    // bound in place of an instance.
    container.BindFactory<IFactory<TimeLimitedEventBubblePresenter&, DungeonEventPanelView&, IDisposer&>,
                          TimeLimitedEventBubblePresenter>();
    BindPanel<DungeonEventPanelPresenter, ITimeLimitedEventPanelPresenter>(container, "modes/dungeon/event_panel");
    BindPanel<TimeLimitedEventDemotePanelPresenter>(container, "modes/dungeon/demote_panel");
    BindViewPool<DungeonLeagueInfoItemView>(container, "modes/dungeon/league_info_row");
    BindPanel<DungeonLeagueInfoPanelPresenter>(container, "modes/dungeon/league_info_panel");
}

} // namespace brackwold
