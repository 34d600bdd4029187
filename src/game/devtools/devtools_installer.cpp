#include "game/devtools/devtools_installer.h"

#include "engine/scene/scene_bindings.h"
#include "game/devtools/bind_cheat_container.h"
#include "game/devtools/containers/backend_cheat_container.h"
#include "game/devtools/containers/currency_cheat_container.h"
#include "game/devtools/containers/gameplay_cheat_container.h"
#include "game/devtools/containers/gameplay_most_used_cheats.h"
#include "game/devtools/containers/savegame_cheat_container.h"
#include "game/devtools/containers/time_cheat_container.h"
#include "game/devtools/containers/vibration_cheat_container.h"
#include "game/devtools/containers/weapon_tokens_cheat_container.h"
#include "game/devtools/debug_options_overlay.h"
#include "game/devtools/debug_options_overlay_presenter.h"
#include "game/devtools/debug_options_overlay_view.h"

namespace brackwold {

void InstallRootCheats(Container& container) {
    container.BindInterfacesAsSingleTo<DebugOptionsOverlay, IDebugOptionsOverlay>();
    BindTemplate<DebugOptionsOverlayView>(container, "devtools/overlay");
    container.BindInterfacesAsSingleTo<DebugOptionsOverlayPresenter>();
    BindCheatContainer<BackendCheatContainer>(container);
    BindCheatContainer<PreferencesCheatContainer>(container);
    BindCheatContainer<TimeCheatContainer>(container);
    BindCheatContainer<VibrationCheatContainer>(container);
}

void InstallSavegameCheats(Container& container) {
    BindCheatContainer<CurrencyCheatContainer>(container);
    BindCheatContainer<WeaponTokensCheatContainer>(container);
    BindCheatContainer<SavegameCheatContainer>(container);
}

void InstallMainScreenCheats(Container& container) {
    BindCheatContainer<MainScreenMostUsedCheats>(container);
}

void InstallGameplayCheats(Container& container) {
    BindCheatContainer<GamePlayCheatContainer>(container);
    BindCheatContainer<GameplayMostUsedCheats>(container);
}

} // namespace brackwold
