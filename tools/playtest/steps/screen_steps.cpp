/*
 * Registers the `screen` step, which turns a size and optional strips into a ScreenShape for the
 * running game; left out, both strips are 0.
 */
#include "playtest/core/script.h"

namespace brackwold {
namespace {

void Reshape(Harness& game, CommandLine& words) {
    // Taken in its own statement, as the order in which a call's arguments are evaluated is not
    // fixed.
    const std::string size = words.Take("WxH");
    game.SetScreen(ScreenShape::Parse(size, words.TakeOr("0,0")));
}

const Registered<ScriptStep> ScreenStep({"screen", "WxH [TOP,BOTTOM]",
                                         "reshapes the screen now, in pixels, with a notch's and a home bar's strips",
                                         Reshape});

} // namespace
} // namespace brackwold
