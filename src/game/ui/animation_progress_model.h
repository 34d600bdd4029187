#pragma once

#include "base/inject/lifecycle.h"
#include "base/reactive/reactive_property.h"

#include <vector>

namespace brackwold {

/// Counts the animations under way in a run, for whoever waits for a quiet screen. The answer changes once a frame.
class AnimationProgressModel final : public ITickable {
public:
    const ReactiveProperty<bool>& AnyAnimationInProgress() const { return _anyInProgress; }

    /// Returns the id to remove the animation by.
    int Start() { return _inProgress.emplace_back(_nextProgressId++); }
    void Remove(int progressId) { std::erase(_inProgress, progressId); }
    void Tick() override { _anyInProgress.Set(!_inProgress.empty()); }

private:
    std::vector<int> _inProgress;
    int _nextProgressId = 0;
    ReactiveProperty<bool> _anyInProgress;
};

} // namespace brackwold
