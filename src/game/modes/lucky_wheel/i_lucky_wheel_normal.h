#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"
#include "engine/scene/template_ref.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_persistence.h"

#include <cstdint>

namespace brackwold {

class BreakableItemView;
class LevelBackgroundSliceView;
struct LuckyWheelNormalSettings;
struct LuckyWheelNormalThemeConfig;

/// The event whose wheel is spun with tokens that are found in runs: a normal token at a price that rises with each
/// spin of the day, or one rare token, or gems; ten spins cost rare tokens, topped up with gems.
class ILuckyWheelNormalModel : public ILuckyWheelModel {
public:
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// The crystal that holds a token, while the event is active.
    virtual TemplateRef BreakableItemTemplate() const = 0;

    virtual const LuckyWheelNormalSettings& CurrentSettings() const = 0;
    virtual const LuckyWheelNormalThemeConfig& CurrentTheme() const = 0;
    virtual const ReactiveProperty<std::int64_t>& NormalCurrency() const = 0;
    virtual const ReactiveProperty<std::int64_t>& RareCurrency() const = 0;
    virtual bool CanAffordNormalSpin() const = 0;
    virtual int PriceForNormalSpin() const = 0;
    virtual int PricePerSpinRare() const = 0;
    virtual bool ShouldSpawnRare() = 0;
    virtual bool ShouldSpawnNormal() = 0;
    virtual void IncreaseNormalSpinCountToday() = 0;
};

class ILuckyWheelNormalPersistence : public ILuckyWheelPersistence {
public:
    /// No further rare token appears on the date of this time.
    virtual void SetRareBreakableSpawnedToday(DateTimeOffset serverTime) = 0;
    virtual DateOnly LastRareSpawnDate() const = 0;
};

class ILuckyWheelNormalBreakableItemSpawner {
public:
    virtual ~ILuckyWheelNormalBreakableItemSpawner() = default;

    /// Null when no token is due. The caller sets the view up.
    virtual BreakableItemView* Spawn(LevelBackgroundSliceView& slice) = 0;
};

} // namespace brackwold
