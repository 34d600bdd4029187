#pragma once

#include "game/meta/rewards/chests/drawn_chest_view.h"
#include "game/meta/rewards/chests/i_chest_animation.h"

namespace brackwold {

/// The ordinary chest, in any look: `<meta.rewards.chest/>`. It squashes, shakes, bursts open and jumps.
class ChestAnimationView final : public DrawnChestView, public IChestAnimation {
public:
    Tween AnimateChestOpen(bool stopParticleSystem = false, CancellationToken skip = {},
                           const PowerUpAnimationChestDto& chest = {}) override;
    /// Ends an opening at once, with the chest open.
    void FastForwardAnimation();

    void SetShown(bool shown) override { SetActive(shown); }
    void ShowClosed(ChestVisualType look) override;
    void Open() override { AnimateChestOpen(); }
    void FinishOpening() override { FastForwardAnimation(); }
    bool IsOpening() const override { return IsAnimating(); }
    Observable<Unit> OnOpened() const override { return OnChestOpened(); }
    Vec2 Mouth() const override { return MouthPosition(); }

    COMPONENT(ChestAnimationView);
};

} // namespace brackwold
