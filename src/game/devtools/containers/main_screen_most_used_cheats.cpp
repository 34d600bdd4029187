#include "game/devtools/containers/main_screen_most_used_cheats.h"

#include "game/devtools/containers/backend_cheat_container.h"
#include "game/devtools/containers/currency_cheat_container.h"
#include "game/devtools/containers/main_screen_cheat_container.h"
#include "game/devtools/containers/weapon_tokens_cheat_container.h"

namespace brackwold {

MainScreenMostUsedCheats::MainScreenMostUsedCheats() {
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
    DeclareAction("NextChapter", [this] { _mainScreen.NextChapter(); }, 10);
    DeclareAction("NextArea", [this] { _mainScreen.NextArea(); }, 11);
    DeclareAction("UnlockAllHeroes", [this] { _mainScreen.UnlockAllHeroes(); }, 12);
    DeclareAction("SetAllEnemiesDiscovered", [this] { _mainScreen.SetAllEnemiesDiscovered(); }, 13);
    DeclareValue<bool>(
        "OverrideServerTime", [this] { return _backend.OverrideServerTime(); },
        [this](bool overrides) { _backend.SetOverrideServerTime(overrides); }, 20);
    DeclareValue<std::string>(
        "ServerTime", [this] { return _backend.ServerTime(); },
        [this](std::string text) { _backend.SetServerTime(text); }, 30);
    DeclareAction("Plus1H", [this] { _backend.Plus1H(); }, 31);
    DeclareAction("Plus1D", [this] { _backend.Plus1D(); }, 32);
}

} // namespace brackwold
