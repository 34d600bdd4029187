#pragma once

#include "playtest/core/harness.h"
#include "playtest/core/registry.h"

namespace brackwold {

/// A rule about the content, run by `playtest check` on a newly launched game of its own. It logs an error for each
/// thing that is wrong, so that one run shows them all.
struct ContentCheck {
    std::string_view Name;
    void (*Run)(Harness& game);
};

} // namespace brackwold
