#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

class GamePlayCheatContainer;
class TimeCheatContainer;

/// A run's most used options, always open: each calls the option of the same name in its own category.
class GameplayMostUsedCheats final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "__MostUsed";

    GameplayMostUsedCheats();
    std::string CategoryName() const override { return KCategoryName; }
    bool AlwaysShow() const override { return true; }

private:
    GamePlayCheatContainer& _gameplay = Inject();
    TimeCheatContainer& _time = Inject();
};

} // namespace brackwold
