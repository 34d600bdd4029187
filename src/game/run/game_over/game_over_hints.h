#pragma once

#include "base/inject/inject.h"
#include "base/records/record.h"

#include <string>
#include <vector>

namespace brackwold {

struct GameOverHintConfig {
    /// Terms, at least one.
    std::vector<std::string> Hints;

    RECORD(GameOverHintConfig, Required(Hints));
};

/// Gives the hints in turn. It outlives the run, so each defeat brings the next one.
class GameOverHints final {
public:
    std::string GetHint();

private:
    const GameOverHintConfig& _config = Inject();
    std::size_t _next = 0;
};

} // namespace brackwold
