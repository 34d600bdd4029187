#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_persistence.h"
#include "game/run/player/hero_id.h"

#include <cstdint>

namespace brackwold {

struct LuckyWheelMegaSettings;
struct LuckyWheelMegaThemeConfig;

/// The mega lucky wheel event: spun with tickets from its daily quests, at a ticket price by the day's spins, or with
/// gems; ten spins cost ten tickets, the missing ones bought with gems.
class ILuckyWheelMegaModel : public ILuckyWheelModel {
public:
    virtual const ReactiveProperty<bool>& IsActive() const = 0;

    virtual const LuckyWheelMegaSettings& CurrentSettings() const = 0;
    virtual const LuckyWheelMegaThemeConfig& CurrentTheme() const = 0;
    virtual const ReactiveProperty<std::int64_t>& Tickets() const = 0;
    virtual bool CanAffordSpin() const = 0;
    virtual int TicketPriceForSpin() const = 0;
    /// The hero of the first hero sector.
    virtual brackwold::HeroId HeroReward() const = 0;
    virtual void IncreaseSpinCountToday() = 0;
};

class ILuckyWheelMegaPersistence : public ILuckyWheelPersistence {};

} // namespace brackwold
