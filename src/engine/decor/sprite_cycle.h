#pragma once

#include "engine/render/sprite_ref.h"

#include <vector>

namespace brackwold {

/// Steps through frames at an even pace. Time beyond a step is dropped, not carried over.
class SpriteCycle {
public:
    /// The frame to show if a step is due, else null. The duration is that of the whole cycle.
    const SpriteRef* Advance(float seconds, const std::vector<SpriteRef>& frames, float duration) {
        _timer += seconds;
        if (frames.empty() || _timer < duration / static_cast<float>(frames.size()))
            return nullptr;
        _timer = 0;
        const std::size_t shown = _index % frames.size();
        _index = (shown + 1) % frames.size();
        return &frames[shown];
    }

private:
    std::size_t _index = 0;
    float _timer = 0;
};

} // namespace brackwold
