#pragma once

#include "base/math/vec2.h"
#include "base/records/record.h"
#include "base/tween/ease.h"

namespace brackwold {

struct PowerUpChestSetting {
    float ItemStreamDuration = 2.5f;
    float ChestScaleDuration = 0.8f;
    float ChestScale = 1.35f;
    int RotateLoops = 12;
    float ItemSpawnInterval = 0.1f;
    float ItemMoveSpeed = 1000;
    float ItemMaxDistance = 1750;

    RECORD(PowerUpChestSetting, ItemStreamDuration, ChestScaleDuration, ChestScale, RotateLoops, ItemSpawnInterval,
           ItemMoveSpeed, ItemMaxDistance);
};

/// How chests open and rewards fly, in seconds of real time, canvas units and degrees.
struct AnimationConfig {
    float ChestScaleY = 1;
    float ChestScaleYDuration = 0;
    Ease ChestScaleYEase{};
    /// How far the chest swings to each side, and how long one swing takes.
    float ChestRotateAngle = 0;
    float ChestRotateDuration = 0;
    int ChestRotateLoops = 1;
    Ease ChestRotateEase{};
    Vec2 ChestJumpVector;
    float ChestJumpPower = 0;
    float JumpDuration = 0;
    Ease ChestJumpEase{};
    Ease ChestJumpEaseReturn{};

    /// From one reward's appearance to the next one's.
    float ChestItemsIncrementDelay = 0;
    float ChestItemsOpenDuration = 0;
    Ease ChestItemsOpenEase{};

    float RewardParticlesDurationAppear = 0;
    Ease RewardParticlesEaseAppear{};
    float RewardParticlesDurationMove = 0;
    Ease RewardParticlesEaseMove{};
    float RewardParticlesSleepTime = 0;
    float RewardParticlesPunchScale = 0;
    float RewardParticlesPunchDuration = 0;
    int RewardParticlesPunchVibrato = 0;
    float RewardParticlesPunchElasticity = 0;
    /// The scale that a reward loses on its way.
    float RewardParticlesFinalScale = 0;
    Ease RewardParticlesFinalEase{};

    PowerUpChestSetting PowerUpChestSettings;

    RECORD(AnimationConfig, ChestScaleY, ChestScaleYDuration, ChestScaleYEase, ChestRotateAngle, ChestRotateDuration,
           ChestRotateLoops, ChestRotateEase, ChestJumpVector, ChestJumpPower, JumpDuration, ChestJumpEase,
           ChestJumpEaseReturn, ChestItemsIncrementDelay, ChestItemsOpenDuration, ChestItemsOpenEase,
           RewardParticlesDurationAppear, RewardParticlesEaseAppear, RewardParticlesDurationMove,
           RewardParticlesEaseMove, RewardParticlesSleepTime, RewardParticlesPunchScale, RewardParticlesPunchDuration,
           RewardParticlesPunchVibrato, RewardParticlesPunchElasticity, RewardParticlesFinalScale,
           RewardParticlesFinalEase, PowerUpChestSettings);
};

using IAnimationConfig = AnimationConfig;

} // namespace brackwold
