#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// The effect that builds up round the hero and then shoves the crowd away (template `run/player/pushback`), for a
/// weapon that makes the same wave.
class IPushbackWave {
public:
    virtual ~IPushbackWave() = default;

    /// The build-up and the wave; ends when the wave has spent itself.
    virtual Task<> Play() = 0;
};

} // namespace brackwold
