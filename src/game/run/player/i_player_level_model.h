#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The hero's level and experience within one run. Each level gained queues a choice of power-up.
class IPlayerLevelModel {
public:
    virtual ~IPlayerLevelModel() = default;

    /// From 1.
    virtual const ReactiveProperty<int>& Level() const = 0;
    /// What has been gathered towards the next level.
    virtual const ReactiveProperty<int>& Experience() const = 0;
    virtual const ReactiveProperty<bool>& IsMaxLevel() const = 0;
    virtual bool CanLevelUp() const = 0;
    /// 0 at the last level.
    virtual int ExperienceToNextLevel() const = 0;

    /// The amount is that before the experience bonus.
    virtual void AddExperience(int experience) = 0;
};

class IDebugPlayerLevelModel {
public:
    virtual ~IDebugPlayerLevelModel() = default;

    virtual bool IgnoreExperienceGain() const = 0;
    virtual void SetIgnoreExperienceGain(bool ignore) = 0;
};

} // namespace brackwold
