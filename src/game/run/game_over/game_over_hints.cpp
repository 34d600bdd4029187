/*
 * Hands out the configured hints in rotation, translated at the moment of asking.
 */
#include "game/run/game_over/game_over_hints.h"

#include "game/localisation/script_localization.h"

namespace brackwold {

std::string GameOverHints::GetHint() {
    const std::string& term = _config.Hints.at(_next);
    // With three hints the index runs 0, 1, 2, 0. An empty list has already thrown in at().
    _next = (_next + 1) % _config.Hints.size();
    return ScriptLocalization::hint() + ":\n" + Translate(term);
}

} // namespace brackwold
