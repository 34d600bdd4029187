#pragma once

#include "game/meta/rewards/chests/drawn_chest_view.h"

namespace brackwold {

/// The ordinary chest, in any look: `<meta.rewards.chest/>`. It squashes, shakes, bursts open and jumps.
class ChestAnimationView final : public DrawnChestView {
public:
    Tween AnimateChestOpen(bool stopParticleSystem = false, CancellationToken skip = {},
                           const PowerUpAnimationChestDto& chest = {}) override;
    /// Ends an opening at once, with the chest open.
    void FastForwardAnimation();

    COMPONENT(ChestAnimationView);
};

} // namespace brackwold
