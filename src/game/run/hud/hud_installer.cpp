/*
 * Registers the run's HUD with the container in two independent calls, one for the HUD itself with
 * its timers and its strip of power-ups, the other for the floating texts.
 */
#include "game/run/hud/hud_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/run/hud/floating_text/floating_text_spawner.h"
#include "game/run/hud/floating_text/floating_text_view.h"
#include "game/run/hud/gameplay_hud_presenter.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/power_ups_strip/power_ups_in_game_presenter.h"
#include "game/run/hud/run_ui_visibility.h"
#include "game/run/hud/timers/in_game_timers_presenter.h"
#include "game/run/hud/timers/pick_up_item_timer_view.h"

namespace brackwold {

void InstallGameplayHud(Container& container) {
    // GameplayHudPresenter injects the view by its own type; the interface is named for code that
    // needs just the hosts.
    BindInterfacesToTemplate<GameplayHudView, IGameplayHudHosts>(container, "run/hud/gameplay_hud");
    container.BindInterfacesAsSingleTo<GameplayHudPresenter>();
    container.BindInterfacesAsSingleTo<RunUiVisibility, ICheatRunUi>();
    // A factory, because each of these presenters is built around the strip view passed to it.
    container.BindFactory<IPowerUpsInGamePresenterFactory, PowerUpsInGamePresenter>();
    BindTemplate<InGameTimerView>(container, "run/hud/timers");
    container.BindInterfacesAsSingleTo<InGameTimersPresenter>();
}

void InstallFloatingText(Container& container) {
    BindViewPool<FloatingTextView>(container, "run/hud/floating_text", 0, false);
    container.BindInterfacesAsSingleTo<FloatingTextSpawner, IFloatingTextSpawner>();
}

} // namespace brackwold
