#pragma once

#include "tests/game/game_fixture.h"
#include "playtest/run/runs.h"

namespace brackwold {

/// A test of the real game that begins with the first wave of chapter 1 under way. For any other run, derive from
/// GameTest and call StartRun.
class RunTest : public GameTest {
protected:
    explicit RunTest(const RunOptions& options = {}) { StartRun(*this, options); }
};

} // namespace brackwold
