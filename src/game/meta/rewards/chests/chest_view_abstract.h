#pragma once

#include "base/reactive/subject.h"
#include "base/tween/tween.h"
#include "engine/scene/component.h"
#include "game/meta/rewards/chests/chest_reward_dto.h"

namespace brackwold {

class Image;
class ParticleEmitter;
class Widget;
struct AnimationConfig;

/// A chest that opens with a show, in real time. Its template builds on `meta.rewards.chest_base`.
class ChestViewAbstract : public Component {
public:
    virtual bool ShowCloseButton() const { return false; }
    virtual void SetupView(ChestVisualType look, int rewardsAmount);
    /// Makes the closed chest hop now and then, to ask for a tap.
    virtual void SetupTapToOpenState();
    /// Starts from the closed chest. `stopParticleSystem` puts out the glow around it; a chest may take the token as a
    /// wish to skip its show.
    virtual Tween AnimateChestOpen(bool stopParticleSystem = false, CancellationToken skip = {},
                                   const PowerUpAnimationChestDto& chest = {}) = 0;
    virtual void AnimateAfterRewardAppeared() {}
    virtual void ResetAnimation();
    /// Where so many rewards come to rest, in canvas space. Empty leaves that to the panel.
    virtual std::vector<Vec2> ParticlePositions(int /*count*/) const { return {}; }

    /// The moment for the rewards to come out.
    Observable<Unit> OnChestOpened() const { return _chestOpened; }
    /// Where they come from, in canvas space.
    Vec2 MouthPosition() const { return _mouth->Position(); }
    bool IsAnimating() const { return _isAnimating; }
    bool IsChestOpen() const { return _isChestOpen; }

protected:
    /// Resets the chest, and gives the empty timeline of its opening.
    Tween BeginOpening(bool stopsGlow);
    /// From the timeline's start, with light leaking from under the lid.
    void InsertShake(const Tween& opening, int loops, Ease ease) const;
    void AppendJump(const Tween& opening) const;
    void BurstOpen();

    const AnimationConfig& _config = Inject();
    Widget* _chestRect = nullptr;
    Tween _rewardSequence;
    Subject<Unit> _chestOpened;
    bool _isAnimating = false;

private:
    Image* _closedChest = nullptr;
    Image* _openChest = nullptr;
    Image* _leak = nullptr;
    Node* _mouth = nullptr;
    Widget* _rotunda = nullptr;
    Widget* _radiance = nullptr;
    ParticleEmitter* _burst = nullptr;
    Tween _hop;
    bool _isChestOpen = false;

    COMPONENT(ChestViewAbstract, _chestRect, _closedChest, _openChest, _leak, _mouth, _rotunda, _radiance, _burst);
};

} // namespace brackwold
