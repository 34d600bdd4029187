#pragma once

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/app/platform/preferences_manager.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/events/i_event_state.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/schedule/schedule_override.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/services/purchases/i_purchase_delivery_gate.h"
#include "game/services/purchases/open_purchases.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/wheels/common/lucky_wheel_rules.h"

#include <optional>

namespace brackwold {

/// What both wheels decide alike: which event is current and whether it runs, the theme, the rewards with owned heroes
/// replaced, the weighted pick from the saved generator, the daily and per-event counts and the spin bonuses. A wheel
/// adds its currencies and the notification rule.
///
/// Activity follows only the last server time and the schedule: the countdown shows the time left and never ends an
/// event by itself.
///
/// A purchase of the wheel's offer is delivered only once the schedule is known, and counts in the event it was
/// begun in: delivered at launch before the schedule had loaded, it was recorded against no event.
template <typename TSettings, typename TTheme, typename TConfig, typename TPersistence, typename... Interfaces>
class LuckyWheelModelBase : public OverrideableModelBase<LuckyWheelBaseScheduleConfig<TSettings>>,
                            public Interfaces...,
                            public IEventState,
                            public IPurchaseDeliveryGate {
    using Schedule = LuckyWheelBaseScheduleConfig<TSettings>;

public:
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const ReactiveProperty<double>& SecondsLeft() const override { return _timer.SecondsLeft(); }
    int UnlockChapter() const override { return this->Config().MinChapter; }

    const LuckyWheelBaseSettings* BaseSettings() const override { return _current ? &*_current : nullptr; }
    const TSettings& CurrentSettings() const override { return *_current; }
    const TTheme& CurrentTheme() const override { return _config.GetThemeConfig(_current->Theme); }
    const LuckyWheelBaseThemeConfig& CurrentBaseTheme() const override { return CurrentTheme(); }
    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    int Id() const override { return _current ? _current->Id : -1; }
    const ReactiveProperty<int>& CurrentId() const override { return _currentId; }

    ItemList Rewards() const override {
        ItemList rewards;
        for (const LuckyWheelEntry& sector : _current->Rewards)
            rewards.push_back(ReplaceOwnedHero(sector.Payout, sector.AlternativePayout, _scaling, _catalog, _heroes));
        return rewards;
    }
    std::vector<std::pair<ItemDto, int>> SpinBonuses() const override {
        std::vector<std::pair<ItemDto, int>> bonuses;
        for (const LuckyWheelSpinBonusEntry& bonus : _current->SpinBonuses)
            bonuses.emplace_back(ReplaceOwnedHero(bonus.Payout, bonus.AlternativePayout, _scaling, _catalog, _heroes),
                                 bonus.RequiredSpins);
        return bonuses;
    }
    bool ShouldShowPopup() const override { return _isActive.Value() && !_persistence.HasSeenPanel(Id()); }
    int SpinsToday() const override { return _persistence.SpinsToday(Today()); }
    int TotalSpinsForEvent() const override { return _persistence.TotalSpinsForEvent(Id()); }
    int CollectedSpinBonus() const override { return _persistence.ReceivedSpinBonuses(Id()); }
    int SpinMultipleGemPrice() const override { return _current->SpinPurchasePrice * 10; }
    int GetNextSpin() override { return PickWeightedSector(_current->Rewards, _persistence.Random()); }
    void SetPanelSeen() override { _persistence.SetPanelSeen(Id()); }
    void IncreaseTotalSpinCountForEvent() override { _persistence.IncreaseTotalSpinCountForEvent(Id()); }
    void VisitBubbleNotification() override { _persistence.AddVisitedBubbleNotification(Id()); }
    bool CanClaimSpinBonus(int bonus) const override {
        const auto& bonuses = _current->SpinBonuses;
        return bonus >= 0 && bonus < static_cast<int>(bonuses.size()) &&
               TotalSpinsForEvent() >= bonuses[bonus].RequiredSpins && CollectedSpinBonus() < bonus + 1;
    }
    void IncreaseReceivedSpinBonuses() override { _persistence.IncreaseReceivedSpinBonuses(Id()); }
    void SetOfferBought(int offerId) override {
        _persistence.SetOfferBought(std::exchange(_deliveringEvent, std::nullopt).value_or(Id()), offerId, true);
    }
    bool OfferBought(int offerId) const override { return _persistence.OfferBought(Id(), offerId); }
    void KeepPurchase(const std::string& storeId) override {
        if (_current)
            _open.Start(storeId, Id());
    }

    bool CanDeliver(const std::string& storeId) const override {
        return !IsOwnOffer(storeId) || this->IsScheduleKnown().Value();
    }
    Observable<Unit> OnCanDeliverChanged() const override { return this->IsScheduleKnown().Changes().AsUnit(); }
    void OnDelivering(const std::string& storeId) override {
        if (IsOwnOffer(storeId))
            _deliveringEvent = _persistence.TakeOpenPurchase(storeId);
    }

protected:
    LuckyWheelModelBase(IOverrideableConfigBase<Schedule>& schedule, std::string name)
        : OverrideableModelBase<Schedule>(schedule, std::move(name)) {}

    /// Runs at the scope's start, once the wheel's own parts exist.
    void InitializeFeature() override {
        Merge(_progress.Normal().CurrentChapter().AsUnit(), this->OnConfigOverride())
            .Subscribe([this] { _isUnlocked.Set(_progress.Normal().CurrentChapter().Value() >= UnlockChapter()); })
            .AddTo(_disposer);
        Merge(_serverTime.LastReceivedTime().AsUnit(), this->OnConfigOverride())
            .Subscribe([this] {
                _isActive.Set(Evaluate());
                _currentId.Set(Id());
            })
            .AddTo(_disposer);
    }

    /// The kind of the wheel's offers in the catalogue.
    virtual IapType OfferKind() const = 0;
    /// The wheel's preference key for the last theme; EntryCacheKey names the one for its schedule entry.
    virtual const char* LastThemeKey() const = 0;
    /// A new event has become current: its currencies start from 0.
    virtual void ResetCurrencies() = 0;
    /// Called on every evaluation that finds an event running.
    virtual void OnEventCurrent() {}
    virtual bool ComputeNotification() const = 0;
    /// The streams that change the notification besides activity, visits and the day.
    virtual std::vector<Observable<Unit>> NotificationTriggers() const = 0;

    DateOnly Today() const {
        return DateOnly::FromDateTimeOffset(_clock.ToLocal(_serverTime.LastReceivedTime().Value()));
    }
    bool HasEvent() const { return _current.has_value(); }

    void InitializeEvents() override {
        _transient.Clear();
        std::vector<Observable<Unit>> triggers = NotificationTriggers();
        triggers.push_back(_persistence.VisitedBubbleNotifications().ObserveAdd().AsUnit());
        triggers.push_back(_isActive.AsUnit());
        // The day's spin price starts over at the local midnight, which a new server time brings.
        triggers.push_back(_serverTime.LastReceivedTime().AsUnit());
        Merge(triggers).Subscribe([this] { _showNotification.Set(ComputeNotification()); }).AddTo(_transient);
    }

    IServerTimeProvider& _serverTime = Inject();
    const IClock& _clock = Inject();
    IProgressPersistence& _progress = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    TPersistence& _persistence = Inject();
    const IScalableRewardsCalculator& _scaling = Inject();
    const IHeroFeatureModel& _heroes = Inject();
    const ItemCatalog& _catalog = Inject();
    const TConfig& _config = Inject();
    PreferencesManager& _preferences = Inject();
    const IIapCatalogue& _catalogue = Inject();
    IDisposer& _disposer = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
    TransientDisposer _transient{_disposer};
    std::optional<TSettings> _current;
    ReactiveProperty<bool> _isUnlocked;
    ReactiveProperty<bool> _isActive;
    ReactiveProperty<int> _currentId{-1};
    ReactiveProperty<bool> _showNotification;

private:
    bool IsOwnOffer(const std::string& storeId) const {
        const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(storeId);
        return entry && (*entry)->IapType() == OfferKind();
    }

    /// The event of the delivery under way, from its kept purchase.
    std::optional<int> _deliveringEvent;
    IIapService& _iap = Inject();
    /// The event of each purchase begun.
    OpenPurchases<int> _open{
        _iap, _disposer, [this](const std::string& storeId) { return IsOwnOffer(storeId); },
        [this](const std::string& storeId) { return _persistence.TakeOpenPurchase(storeId); },
        [this](const std::string& storeId, int id) { _persistence.KeepOpenPurchase(storeId, id); }};

    bool Evaluate() {
        const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
        const std::optional<TSettings> event = this->Config().TryGetEventSettings(now);
        if (event && event->StartTime() < now && event->EndTime() > now) {
            MakeCurrent(*event, now);
            return _progress.GetHighestUnlockedChapter(GameMode::Normal) >= this->Config().MinChapter;
        }
        if (event && event->StartTime() > now)
            _timer.StartFromNow((event->StartTime() - now).TotalSeconds());
        _preferences.SetOverrideableLoadingScreenKey({});
        return false;
    }

    void MakeCurrent(const TSettings& event, DateTimeOffset now) {
        _current = event;
        _timer.StartFromNow((event.EndTime() - now).TotalSeconds());
        _preferences.SetInt(LastThemeKey(), static_cast<int>(event.Theme));
        OnEventCurrent();
        if (CurrentTheme().HasSpecialSplash)
            _preferences.SetOverrideableLoadingScreenKey(CurrentTheme().ToLoadingScreenKey());
        if (_persistence.LastEventId() != event.Id) {
            ResetCurrencies();
            _persistence.SetLastEventId(event.Id);
        }
    }
};

} // namespace brackwold
