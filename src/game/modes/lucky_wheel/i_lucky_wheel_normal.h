#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"
#include "engine/scene/template_ref.h"

namespace brackwold {

class BreakableItemView;
class LevelBackgroundSliceView;

/// The event whose wheel is spun with tokens that are found in runs.
class ILuckyWheelNormalModel {
public:
    virtual ~ILuckyWheelNormalModel() = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// The crystal that holds a token, while the event is active.
    virtual TemplateRef BreakableItemTemplate() const = 0;
};

class ILuckyWheelNormalPersistence {
public:
    virtual ~ILuckyWheelNormalPersistence() = default;

    /// No further rare token appears on the date of this time.
    virtual void SetRareBreakableSpawnedToday(DateTimeOffset serverTime) = 0;
};

class ILuckyWheelNormalBreakableItemSpawner {
public:
    virtual ~ILuckyWheelNormalBreakableItemSpawner() = default;

    /// Null when no token is due. The caller sets the view up.
    virtual BreakableItemView* Spawn(LevelBackgroundSliceView& slice) = 0;
};

} // namespace brackwold
