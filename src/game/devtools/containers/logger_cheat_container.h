#pragma once

#include "game/devtools/cheat_container.h"

namespace brackwold {

/// Silences the ordinary lines of every logger at once; warnings and errors still pass.
class LoggerCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Logger";

    LoggerCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }
};

} // namespace brackwold
