/*
 * Declares the normal wheel's rules on top of the shared wheel model, which receives this wheel's
 * settings, theme, config and persistence types. Token balances live with the currencies, the
 * day's spin count in the persistence and the prices in the current event, so the getters read
 * them afresh on each call.
 */
#pragma once

#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/wheels/common/lucky_wheel_model_base.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"

namespace brackwold {

class IPlayerStatsModel;
class IRandom;

/// The normal wheel's rules. Its two tokens drop in runs (the rolls are here, the placing is the spawner's) and are
/// set to 0 when a new event becomes current; the theme gives them their icons and names.
class LuckyWheelNormalModel final
    : public LuckyWheelModelBase<LuckyWheelNormalSettings, LuckyWheelNormalThemeConfig, LuckyWheelNormalConfig,
                                 ILuckyWheelNormalPersistence, ILuckyWheelNormalModel> {
public:
    LuckyWheelNormalModel();

    // The return type is qualified because the method's name hides the type inside this class. In
    // the body the short name works, as only types and namespaces are looked up before the two
    // colons.
    brackwold::EventId EventId() const override { return EventId::LuckyWheelNormal; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    TemplateRef BreakableItemTemplate() const override { return _config.BreakableItemTemplate; }
    const ReactiveProperty<std::int64_t>& NormalCurrency() const override {
        return _currencies.GetCurrency(CurrencyType::EventLuckyWheelCurrencyNormal);
    }
    const ReactiveProperty<std::int64_t>& RareCurrency() const override {
        return _currencies.GetCurrency(CurrencyType::EventLuckyWheelCurrencyRare);
    }
    // Counts normal tokens only. The answer changes with the balance and also with the day's spin
    // count, which moves the price.
    bool CanAffordNormalSpin() const override { return NormalCurrency().Value() >= PriceForNormalSpin(); }
    int PriceForNormalSpin() const override;
    int PricePerSpinRare() const override { return _current->PricePerSpinRare; }
    // Priced in rare tokens alone and independent of the day's count: at 2 per spin, ten spins
    // cost 20.
    int SpinMultipleCost() const override { return _current->PricePerSpinRare * SpinMultipleAmount; }
    // Not const, since a call may draw from _random. Asking twice gives two chances, so ask once
    // per slice and keep the answer.
    bool ShouldSpawnRare() override;
    bool ShouldSpawnNormal() override;
    // The count is the index into the day's prices, so a call can make the next normal spin
    // dearer. The panel calls it only for spins paid with normal tokens.
    void IncreaseNormalSpinCountToday() override { _persistence.IncreaseSpinCountToday(Today()); }

private:
    std::string RemoteScheduleKey() const override;
    IapType OfferKind() const override { return IapType::LuckyWheelOffer; }
    const char* EntryCacheKey() const override { return "EventLuckyWheel.Schedule"; }
    const char* LastThemeKey() const override { return "LuckyWheel.LastTheme"; }
    void ResetCurrencies() override;
    bool ComputeNotification() const override;
    std::vector<Observable<Unit>> NotificationTriggers() const override;
    double SpawnChanceBonus() const;

    IRandom& _random = Inject();
    // Resolved at first use and not while this model is being constructed.
    Lazy<IPlayerStatsModel> _stats;
};

} // namespace brackwold
