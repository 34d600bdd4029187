#pragma once

#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

/// A test of the real game that begins with the first wave of chapter 1 under way. For any other run, derive from
/// GameTest and call StartRun.
class RunTest : public GameTest {
protected:
    explicit RunTest(const RunOptions& options = {}) { StartRun(*this, options); }
};

} // namespace brackwold
