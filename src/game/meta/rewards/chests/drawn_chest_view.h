#pragma once

#include "game/meta/rewards/chests/chest_view_abstract.h"

namespace brackwold {

class Image;
class ParticleEmitter;
class Widget;

/// A chest drawn in one of the chest looks, with its glow, its light leaking from under the lid and its burst. Its
/// template builds on `meta.rewards.chest_base`; the kinds of chest differ in how they open.
class DrawnChestView : public ChestViewAbstract {
public:
    bool ShowCloseButton() const override { return false; }
    void SetupView(ChestVisualType look, int rewardsAmount) override;
    /// Makes the closed chest hop now and then, to ask for a tap.
    void SetupTapToOpenState() override;
    void ResetAnimation() override;

protected:
    /// Resets the chest, and gives the empty timeline of its opening.
    Tween BeginOpening(bool stopsGlow);
    /// From the timeline's start, with light leaking from under the lid.
    void InsertShake(const Tween& opening, int loops, Ease ease) const;
    void AppendJump(const Tween& opening) const;
    void BurstOpen();

    Widget* _chestRect = nullptr;

private:
    Image* _closedChest = nullptr;
    Image* _openChest = nullptr;
    Image* _leak = nullptr;
    Widget* _rotunda = nullptr;
    Widget* _radiance = nullptr;
    ParticleEmitter* _burst = nullptr;
    Tween _hop;

    COMPONENT(DrawnChestView, _chestRect, _closedChest, _openChest, _leak, _rotunda, _radiance, _burst);
};

} // namespace brackwold
