#pragma once

#include "base/reactive/subject.h"
#include "base/tween/tween.h"
#include "engine/scene/component.h"
#include "game/meta/rewards/chests/chest_reward_dto.h"

namespace brackwold {

struct AnimationConfig;

/// What the reward panel shows opening before the rewards come out, in real time: a chest, or the runic portal. The
/// panel drives every one through these operations.
class ChestViewAbstract : public Component {
public:
    /// Whether the panel offers its close button once the rewards are out, in place of a tap anywhere.
    virtual bool ShowCloseButton() const = 0;
    virtual void SetupView(ChestVisualType look, int rewardsAmount) = 0;
    /// The look of one that waits for the player's tap.
    virtual void SetupTapToOpenState() {}
    /// Starts from the closed look. `stopParticleSystem` puts out the glow around it; a view may take the token as a
    /// wish to skip its show.
    virtual Tween AnimateChestOpen(bool stopParticleSystem = false, CancellationToken skip = {},
                                   const PowerUpAnimationChestDto& chest = {}) = 0;
    /// Called once all rewards have come to rest.
    virtual void AnimateAfterRewardAppeared() {}
    virtual void ResetAnimation() = 0;
    /// Where so many rewards come to rest, in canvas space. Empty leaves that to the panel.
    virtual std::vector<Vec2> ParticlePositions(int /*count*/) const { return {}; }

    /// The moment for the rewards to come out.
    Observable<Unit> OnChestOpened() const { return _chestOpened; }
    /// Where they come from, in canvas space.
    Vec2 MouthPosition() const { return _mouth->Position(); }
    bool IsAnimating() const { return _isAnimating; }
    bool IsChestOpen() const { return _isChestOpen; }

protected:
    const AnimationConfig& _config = Inject();
    Tween _rewardSequence;
    Subject<Unit> _chestOpened;
    bool _isAnimating = false;
    bool _isChestOpen = false;

private:
    Node* _mouth = nullptr;

    COMPONENT(ChestViewAbstract, _mouth);
};

} // namespace brackwold
