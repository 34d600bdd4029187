#include "game/run/hud/hud_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/run/hud/floating_text/floating_text_spawner.h"
#include "game/run/hud/floating_text/floating_text_view.h"
#include "game/run/hud/gameplay_hud_presenter.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/power_ups_strip/power_ups_in_game_presenter.h"

namespace brackwold {

void InstallGameplayHud(Container& container) {
    BindTemplate<GameplayHudView>(container, "run/hud/gameplay_hud");
    container.BindInterfacesAsSingleTo<GameplayHudPresenter>();
    container.BindFactory<IPowerUpsInGamePresenterFactory, PowerUpsInGamePresenter>();
}

void InstallFloatingText(Container& container) {
    BindViewPool<FloatingTextView>(container, "run/hud/floating_text", 0, false);
    container.BindInterfacesAsSingleTo<FloatingTextSpawner, IFloatingTextSpawner>();
}

} // namespace brackwold
