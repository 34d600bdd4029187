#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class AdventureCheatContainer;
class ArenaCheatContainer;
class BackendCheatContainer;
class CurrencyCheatContainer;
class DungeonChallengeEventCheatContainer;
class MainScreenCheatContainer;
class WeaponTokensCheatContainer;

/// The main screen's most used options, always open: each calls the option of the same name in its own category.
class MainScreenMostUsedCheats final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "__MostUsed";

    MainScreenMostUsedCheats();
    std::string CategoryName() const override { return KCategoryName; }
    bool AlwaysShow() const override { return true; }

private:
    MainScreenCheatContainer& _mainScreen = Inject();
    BackendCheatContainer& _backend = Inject();
    AdventureCheatContainer& _adventure = Inject();
    ArenaCheatContainer& _arena = Inject();
    DungeonChallengeEventCheatContainer& _leagueEvent = Inject();
    CurrencyCheatContainer& _currencies = Inject();
    WeaponTokensCheatContainer& _tokens = Inject();
};

} // namespace brackwold
