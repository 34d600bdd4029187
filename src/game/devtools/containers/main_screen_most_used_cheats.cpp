/*
 * Gathers shortcuts to options that live in other containers. It holds no game state: actions
 * forward to the injected containers, and values are read from and written to them on each access,
 * so a shortcut and its original work on the same state. The sort numbers keep related entries
 * side by side.
 */
#include "game/devtools/containers/main_screen_most_used_cheats.h"

#include "game/devtools/containers/adventure_cheat_container.h"
#include "game/devtools/containers/arena_cheat_container.h"
#include "game/devtools/containers/backend_cheat_container.h"
#include "game/devtools/containers/currency_cheat_container.h"
#include "game/devtools/containers/dungeon_challenge_event_cheat_container.h"
#include "game/devtools/containers/main_screen_cheat_container.h"
#include "game/devtools/containers/weapon_tokens_cheat_container.h"

namespace brackwold {

MainScreenMostUsedCheats::MainScreenMostUsedCheats() {
    // Resources are split between two containers, so one press has to call both: currencies first,
    // then weapon tokens. RemoveAllResources mirrors it.
    DeclareAction(
        "GetAllResources",
        [this] {
            _currencies.GiveMeEverything();
            _tokens.GiveMeEverything();
        },
        0);
    DeclareAction(
        "RemoveAllResources",
        [this] {
            _currencies.RemoveEverything();
            _tokens.RemoveEverything();
        },
        1);
    // Calls the main screen container's public methods, so the clamping and the scene switch there
    // apply here as well.
    DeclareAction("NextChapter", [this] { _mainScreen.NextChapter(); }, 10);
    DeclareAction("NextArea", [this] { _mainScreen.NextArea(); }, 11);
    DeclareAction("UnlockAllHeroes", [this] { _mainScreen.UnlockAllHeroes(); }, 12);
    DeclareAction("SetAllEnemiesDiscovered", [this] { _mainScreen.SetAllEnemiesDiscovered(); }, 13);
    DeclareValue<bool>(
        "OverrideServerTime", [this] { return _backend.OverrideServerTime(); },
        [this](bool overrides) { _backend.SetOverrideServerTime(overrides); }, 20);
    // Sits at 30, directly before the two steps at 31 and 32, so the time and its shortcuts stay
    // together. The text is handed on as typed; reading it is left to the backend container.
    DeclareValue<std::string>(
        "ServerTime", [this] { return _backend.ServerTime(); },
        [this](std::string text) { _backend.SetServerTime(text); }, 30);
    DeclareAction("Plus1H", [this] { _backend.Plus1H(); }, 31);
    DeclareAction("Plus1D", [this] { _backend.Plus1D(); }, 32);
    // The arena's switch and its clearing action take 40 and 50, the adventure's 60 and 70.
    DeclareValue<bool>(
        "ArenaQuickProgress", [this] { return _arena.QuickProgressEnabled(); },
        [this](bool enabled) { _arena.SetQuickProgressEnabled(enabled); }, 40);
    DeclareAction("ArenaClearProgress", [this] { _arena.ClearProgress(); }, 50);
    DeclareValue<bool>(
        "AdventureQuickProgress", [this] { return _adventure.QuickProgressEnabled(); },
        [this](bool enabled) { _adventure.SetQuickProgressEnabled(enabled); }, 60);
    DeclareAction("AdventureClearProgress", [this] { _adventure.ClearProgress(); }, 70);
    DeclareAction("PromoteDungeon", [this] { _leagueEvent.PromoteLeague(); }, 80);
}

} // namespace brackwold
