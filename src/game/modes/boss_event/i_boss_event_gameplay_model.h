#pragma once

#include "base/reactive/reactive_property.h"
#include "game/meta/chapters/chapter_data.h"

namespace brackwold {

/// The state of a boss-event fight.
class IBossEventGameplayModel {
public:
    virtual ~IBossEventGameplayModel() = default;

    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual const ReactiveProperty<bool>& IsBossEnraged() const = 0;
    virtual const ReactiveProperty<bool>& IsBossVulnerable() const = 0;
};

class IBossEventDamageTrackingModel {
public:
    virtual ~IBossEventDamageTrackingModel() = default;

    virtual const ReactiveProperty<double>& DamageDealt() const = 0;
    virtual const ReactiveProperty<int>& CurrentHealthBarIndex() const = 0;
    virtual float CurrentHealthBarProgress() const = 0;
};

class IBossEventChapterScalingModel {
public:
    virtual ~IBossEventChapterScalingModel() = default;

    virtual EnemyStatMultiplierData EnemyFactors() const = 0;
};

} // namespace brackwold
