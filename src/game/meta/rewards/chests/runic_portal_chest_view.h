#pragma once

#include "game/meta/rewards/chests/chest_view_abstract.h"

#include <vector>

namespace brackwold {

class Image;
class ParticleEmitter;
class Widget;

/// One of the effects that gather while the portal waits, and the scale at which it rests.
class ParticlesMapping final : public Component {
public:
    Node& Transform() const { return GetNode(); }
    float DefaultSize() const { return _defaultSize; }
    ParticleEmitter& ParticleSystem() const { return *_particleSystem; }
    /// Takes the scale that the effect has now as the one it rests at.
    void UpdateSize() { _defaultSize = Transform().LocalScale().X; }

private:
    ParticleEmitter* _particleSystem = nullptr;
    float _defaultSize = 1;

    COMPONENT(ParticlesMapping, _particleSystem, _defaultSize);
};

/// The runic portal, as the reward panel shows a pull of hero cards: `<meta.rewards.runic_portal_chest/>`. Effects
/// gather while it waits; it swells and turns as it opens, and gives way to a backdrop behind the cards once they are
/// out. Its sizes are the portal's width in canvas units.
class RunicPortalChestView final : public ChestViewAbstract {
public:
    /// More rewards than this stand on the big backdrop.
    static constexpr int RewardsBgSelectThreshold = 3;

    /// The cards are put away with the close button.
    bool ShowCloseButton() const override { return true; }
    void SetupTapToOpenState() override;
    void SetupView(ChestVisualType look, int rewardsAmount) override;
    Tween AnimateChestOpen(bool stopParticleSystem = false, CancellationToken skip = {},
                           const PowerUpAnimationChestDto& chest = {}) override;
    void AnimateAfterRewardAppeared() override;
    void ResetAnimation() override;

private:
    void Start() override;
    float AnimationDurationHalf() const { return _animationDuration / 2; }
    /// The main effect's scale at which it is so wide.
    float ScaleFor(float size) const;
    void RestPreparationParticles() const;

    std::vector<ParticlesMapping*> _preparationParticles;
    Widget* _particleSystem = nullptr;
    ParticleEmitter* _fxOpen = nullptr;
    Image* _rewardBgSmall = nullptr;
    Image* _rewardBgBig = nullptr;
    Widget* _fxesGroup = nullptr;
    float _firstAppearanceScaledSize = 360;
    float _defaultSize = 260;
    float _appearanceRotation = 1000;
    float _animationDuration = 1;
    int _rewardsAmount = 0;

    COMPONENT(RunicPortalChestView, _preparationParticles, _particleSystem, _fxOpen, _rewardBgSmall, _rewardBgBig,
              _fxesGroup, _firstAppearanceScaledSize, _defaultSize, _appearanceRotation, _animationDuration);
};

} // namespace brackwold
