/*
 * Fits the shared wheel model to the mega event by supplying its currency, keys, prices and reset.
 * Control runs in a loop: a spin raises the day's count, the count picks the next ticket price,
 * and that price against the tickets held decides both whether a spin is affordable and whether a
 * visited event still notifies.
 */
#pragma once

#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/shop/wheels/common/lucky_wheel_model_base.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_config.h"

namespace brackwold {

/// The mega wheel's rules: one currency, tickets from the wheel's quests, priced by the day's spins of either kind.
/// A new event sets the tickets to 0.
class LuckyWheelMegaModel final
    : public LuckyWheelModelBase<LuckyWheelMegaSettings, LuckyWheelMegaThemeConfig, LuckyWheelMegaConfig,
                                 ILuckyWheelMegaPersistence, ILuckyWheelMegaModel> {
public:
    LuckyWheelMegaModel();

    // The return type is qualified because inside the class EventId names this method; in front of
    // :: the name still finds the type.
    brackwold::EventId EventId() const override { return EventId::LuckyWheelMega; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<std::int64_t>& Tickets() const override {
        return _currencies.GetCurrency(CurrencyType::EventMegaLuckyWheelTicket);
    }
    int TicketPriceForSpin() const override;
    bool CanAffordSpin() const override { return Tickets().Value() >= TicketPriceForSpin(); }
    // A batch costs a fixed number of tickets, whatever the single price is that day.
    int SpinMultipleCost() const override { return SpinMultipleAmount; }
    brackwold::HeroId HeroReward() const override;
    void IncreaseSpinCountToday() override { _persistence.IncreaseSpinCountToday(Today()); }

private:
    std::string RemoteScheduleKey() const override;
    IapType OfferKind() const override { return IapType::MegaLuckyWheelOffer; }
    const char* EntryCacheKey() const override { return "EventLuckyWheelMega.Schedule"; }
    const char* LastThemeKey() const override { return "LuckyWheelMega.LastTheme"; }
    void ResetCurrencies() override { _currencies.SetAmount(0, CurrencyType::EventMegaLuckyWheelTicket); }
    bool ComputeNotification() const override;
    // CanAffordSpin takes part in the notification, so a change of tickets must recompute it.
    std::vector<Observable<Unit>> NotificationTriggers() const override { return {Tickets().AsUnit()}; }
};

} // namespace brackwold
