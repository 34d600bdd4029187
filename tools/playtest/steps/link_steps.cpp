#include "engine/application.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// As a second start with --link hands the link to the running game.
void Link(Harness& game, CommandLine& words) {
    game.Resolve<Application>().ActivateDeepLink(words.Take("URL"));
    game.Step();
}

const Registered<ScriptStep> LinkStep({"link", "URL", "opens a link of the game's own: brk://brackwold?shop", Link});

} // namespace
} // namespace brackwold
