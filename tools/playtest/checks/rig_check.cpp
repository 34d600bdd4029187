/*
 * Logs each problem that the shared rig library finds in its own check.
 */
#include "base/log/log.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "playtest/core/check.h"

namespace brackwold {
namespace {

void ReadEveryRig(Harness& game) {
    // The text goes in as an argument, not as the format, so braces in it are harmless.
    for (const std::string& problem : game.Resolve<Assets>().Shared<RigLibrary>().Check())
        LogError("{}", problem);
}

const Registered<ContentCheck> Rigs({"rigs", ReadEveryRig});

} // namespace
} // namespace brackwold
