#pragma once

#include "base/math/color.h"
#include "base/tasks/task.h"
#include "base/tween/tween.h"
#include "engine/animation/figure_ref.h"
#include "engine/animation/track_entry.h"
#include "engine/scene/component.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/enemy_animation_type.h"

namespace brackwold {

class IPerformanceService;
class IRandom;
class Rig;
struct EnemyConfig;

/// Shows on an enemy's rig what happens to it: the flash and flinch of a hit, frost, rage and death.
class EnemyAnimation : public Component {
public:
    COMPONENT(EnemyAnimation, _rig);

    Rig& GetRig() const { return *_rig; }

    void Reset();
    void SetFrozen(bool isFrozen) { Change(_isFrozen, isFrozen); }
    void SetEnraged(bool isEnraged) { Change(_isEnraged, isEnraged); }
    /// Tints the figure in place of the default colour.
    void SetColorOverride(std::optional<Color> color);

    /// A hit during a flash does not lengthen it.
    void AnimateHit();
    /// Shows the death over `DeathSeconds`, the time that a dead enemy's model keeps it on the field.
    virtual Task<> AnimateDie() = 0;
    virtual float DeathSeconds() const = 0;

    void LateTick();

protected:
    /// How much the figure stretches and squashes when it is hit.
    virtual Vec2 Flinch() const = 0;
    /// A factor on the strength of a hit's flash.
    virtual float FlashStrength() const { return 1; }
    /// Calls the function with the share of the death that has passed. `Reset` ends it.
    Task<> PlayDeath(float seconds, std::function<void(float)> show);

    const EnemyConfig& _config = Inject();

private:
    void Change(bool& flag, bool value);
    void UpdateState();

    IPerformanceService& _performance = Inject();
    Rig* _rig = nullptr;
    std::optional<Color> _colorOverride;
    bool _isFrozen = false;
    bool _isEnraged = false;
    float _flashLeft = 0;
    float _flinchLeft = 0;
    Tween _death;
};

/// The animation of a normal enemy, which only walks or stands, and pops when it dies.
class EnemySpriteAnimation final : public EnemyAnimation {
public:
    COMPONENT(EnemySpriteAnimation);

    /// None holds the present pose. Walking starts anywhere in its cycle, so that a crowd is not in step.
    void SetAnimation(EnemyAnimationType type);
    Task<> AnimateDie() override;
    float DeathSeconds() const override { return 1; }

private:
    Vec2 Flinch() const override { return {-0.2f, 0.3f}; }

    IRandom& _random = Inject();
};

/// The animation of a boss, which plays clips by name and burns away slowly.
class EnemySkeletalAnimation final : public EnemyAnimation {
public:
    COMPONENT(EnemySkeletalAnimation, _deathEffect);

    TrackEntryPtr SetAnimation(std::string_view clip, bool loop = true, int track = 0);
    Task<> AnimateDie() override;
    float DeathSeconds() const override { return 3; }

private:
    Vec2 Flinch() const override { return {0.04f, -0.07f}; }
    /// A boss is hit all the time, and its wind-ups must still show.
    float FlashStrength() const override { return 0.35f; }

    TemplateRef _deathEffect = "enemies/boss_death";
};

} // namespace brackwold
