#pragma once

#include "game/run/hazards/strike_view.h"

namespace brackwold {

class IRandom;
class SpriteRenderer;

/// A thrown net that lies for a while, and slows the hero who stands in it.
class SlowNetView final : public StrikeView {
public:
    COMPONENT(SlowNetView, _net);

    /// Completes when the net has landed and spread.
    Task<> Shoot();
    /// Completes when it has lain for so long and faded.
    Task<> ShowNet(float seconds);

private:
    IRandom& _random = Inject();
    SpriteRenderer* _net = nullptr;
};

} // namespace brackwold
