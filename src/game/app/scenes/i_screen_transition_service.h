#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// A plain cover over the whole screen. Its fades, in seconds, go on while the game is paused.
class IScreenTransitionService {
public:
    virtual ~IScreenTransitionService() = default;

    virtual void Reset() = 0;
    /// Covers the screen.
    virtual Task<> FadeIn(float duration) = 0;
    virtual Task<> FadeOut(float duration) = 0;
};

} // namespace brackwold
