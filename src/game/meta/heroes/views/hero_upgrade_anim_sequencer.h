#pragma once

#include "base/tween/tween.h"

#include <vector>

namespace brackwold {

class Node;

struct HeroUpgradeAnimElement {
    /// It rests at scale 1. The first emitter below it, if any, plays as it pops.
    Node* Target = nullptr;
    float AnimationScale = 1.5f;
};

/// Draws the eye to the values that an upgrade has changed, by popping one after another.
class HeroUpgradeAnimSequencer {
public:
    /// Cuts short what it was playing.
    void Play(const std::vector<HeroUpgradeAnimElement>& elements);

private:
    std::vector<Tween> _pops;
};

/// Swells the node to a scale, holds it for a moment, and settles at 1.
Tween CreatePop(Node& node, float peakScale);

} // namespace brackwold
