#pragma once

#include "base/tween/timeline.h"

#include <memory>
#include <vector>

namespace brackwold {

class FrameLoop;

/// Owns the timelines of one frame loop and advances them in its LateUpdate phase, oldest first. A tween that game code
/// starts or restarts has therefore taken its first step before the frame is drawn.
class TweenRunner {
public:
    explicit TweenRunner(FrameLoop& loop) : _loop(loop) {}

    /// The runner of the current loop. It is made on first use and ends with the loop.
    static TweenRunner& Current();

    Timeline& Add(std::unique_ptr<Timeline> timeline);

    /// The live timelines with this link that are not inside a sequence.
    std::vector<Handle<Timeline>> LinkedTo(const Tracked& object) const;

    /// Differs for each call, and runs the same way in every loop.
    unsigned NextSeed() { return ++_seed; }

private:
    void Advance();
    void ClearAwayDead();

    FrameLoop& _loop;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    unsigned _seed = 0;
};

} // namespace brackwold
