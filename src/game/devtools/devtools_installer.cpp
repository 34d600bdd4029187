/*
 * Registers the developer tools with the dependency container, one function for each scope of the
 * game: root, savegame, main screen and gameplay. The root function also binds the options overlay
 * and the debug savegame panel, which the other scopes therefore need not bind again. The
 * definitions here compile only with BRACKWOLD_DEBUG set, because the header otherwise defines the
 * same functions as empty inline ones. A new install function needs both forms in the header, or
 * release builds fail at its call.
 */
#include "game/devtools/devtools_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/devtools/bind_cheat_container.h"
#include "game/devtools/containers/ads_cheat_container.h"
#include "game/devtools/containers/adventure_cheat_container.h"
#include "game/devtools/containers/arena_cheat_container.h"
#include "game/devtools/containers/audio_cheat_container.h"
#include "game/devtools/containers/backend_cheat_container.h"
#include "game/devtools/containers/boss_event_cheat_container.h"
#include "game/devtools/containers/crash_report_cheat_container.h"
#include "game/devtools/containers/currency_cheat_container.h"
#include "game/devtools/containers/dungeon_challenge_event_cheat_container.h"
#include "game/devtools/containers/gameplay_cheat_container.h"
#include "game/devtools/containers/gameplay_most_used_cheats.h"
#include "game/devtools/containers/guild_cheat_container.h"
#include "game/devtools/containers/heroes_cheat_container.h"
#include "game/devtools/containers/iap_cheat_container.h"
#include "game/devtools/containers/info_cheat_container.h"
#include "game/devtools/containers/logger_cheat_container.h"
#include "game/devtools/containers/main_screen_cheat_container.h"
#include "game/devtools/containers/main_screen_most_used_cheats.h"
#include "game/devtools/containers/push_notification_cheat_container.h"
#include "game/devtools/containers/savegame_cheat_container.h"
#include "game/devtools/containers/time_cheat_container.h"
#include "game/devtools/containers/vibration_cheat_container.h"
#include "game/devtools/containers/weapon_tokens_cheat_container.h"
#include "game/devtools/debug_options_overlay.h"
#include "game/devtools/debug_options_overlay_presenter.h"
#include "game/devtools/debug_options_overlay_view.h"
#include "game/devtools/i_cheat_persistence.h"
#include "game/devtools/playground/test_playground_cheats.h"
#include "game/devtools/savegames/debug_savegame_config.h"
#include "game/devtools/savegames/debug_savegame_panel_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallRootCheats(Container& container) {
    container.BindInterfacesAsSingleTo<DebugOptionsOverlay, IDebugOptionsOverlay>();
    // The presenter resolves this view from its container when it first needs it, so the template
    // has to be bound where the presenter can reach it.
    BindTemplate<DebugOptionsOverlayView>(container, "devtools/overlay");
    // Bound by its interfaces, IInitializable and ITickable: Initialize subscribes to the overlay
    // and Tick watches for F1, and no other class here calls the presenter.
    container.BindInterfacesAsSingleTo<DebugOptionsOverlayPresenter>();
    BindConfig<DebugSavegameConfig>(container, "devtools/debug_savegames");
    // The savegame panel spawns one of these items for each savegame in its list and gives them
    // back when it switches lists.
    BindViewPool<DebugSavegameItemView>(container, "devtools/savegame_item");
    BindPanel<DebugSavegamePanelPresenter>(container, "devtools/savegame_panel");
    BindCheatContainer<AdsCheatContainer>(container);
    BindCheatContainer<AudioCheatContainer>(container);
    BindCheatContainer<BackendCheatContainer>(container);
    BindCheatContainer<CrashReportCheatContainer>(container);
    BindCheatContainer<PreferencesCheatContainer>(container);
    BindCheatContainer<TimeCheatContainer>(container);
    BindCheatContainer<VibrationCheatContainer>(container);
}

// For cheats that belong to a loaded savegame. CheatPersistence is bound here so that its flag
// lasts as long as this scope: a new scope gets a new object, with the flag false again.
void InstallSavegameCheats(Container& container) {
    container.BindInterfacesAsSingleTo<CheatPersistence, ICheatPersistence>();
    BindCheatContainer<LoggerCheatContainer>(container);
    BindCheatContainer<CurrencyCheatContainer>(container);
    BindCheatContainer<WeaponTokensCheatContainer>(container);
    BindCheatContainer<PushNotificationCheatContainer>(container);
    BindCheatContainer<InfoCheatContainer>(container);
    BindCheatContainer<IapCheatContainer>(container);
    BindCheatContainer<SavegameCheatContainer>(container);
}

void InstallMainScreenCheats(Container& container) {
    BindCheatContainer<MainScreenMostUsedCheats>(container);
    BindCheatContainer<GuildCheatContainer>(container);
    BindCheatContainer<MainScreenCheatContainer>(container);
    BindCheatContainer<ArenaCheatContainer>(container);
    BindCheatContainer<DungeonChallengeEventCheatContainer>(container);
    BindCheatContainer<AdventureCheatContainer>(container);
    BindCheatContainer<BossEventCheatContainer>(container);
    BindCheatContainer<HeroesCheatContainer>(container);
}

// The starter is bound for every run, whatever its mode, and checks the mode itself in Initialize.
// NonLazy has it created without anyone asking for it, which matters because nothing here takes it
// as a dependency.
void InstallGameplayCheats(Container& container) {
    BindCheatContainer<GamePlayCheatContainer>(container);
    BindCheatContainer<GameplayMostUsedCheats>(container);
    // Runs of the test playground alone have its options.
    container.BindInterfacesAsSingleTo<TestPlaygroundCheatsStarter>().NonLazy();
}

} // namespace brackwold
