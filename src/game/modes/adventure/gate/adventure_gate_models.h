/*
 * Declares two cooperating models for adventure gates. One follows the gate whose timer runs, with
 * a countdown for the gate and another for the ad cooldown; the other serves the panel of a chosen
 * tile and combines that progress with ads, gems and purchases. The panel model keeps no countdown
 * of its own but reads both times through IAdventureGateUnlockModel. Both reach the saved gate
 * through CurrentGate() on the persistence. Getters hand out const references to live properties,
 * so a reader can observe a value but not set it.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/adventure/gate/i_adventure_gate_model.h"

namespace brackwold {

class IBackendModel;
class ICurrenciesPersistence;
class IRaycastBlockerService;
class ISavegameService;
class IServerTimeProvider;
class ITimeProvider;
class ITransactionProcessor;
class ItemCatalog;

class AdventureGateUnlockModel final : public IAdventureGateUnlockModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<AdventureGateUnlockState>& UnlockState() const override { return _state; }
    // Forwards the timer's own property instead of a copy. _gateTimer is a reference bound at
    // construction, so this stays the same timer for the model's whole life.
    const ReactiveProperty<double>& SecondsLeftGate() const override { return _gateTimer.SecondsLeft(); }
    const ReactiveProperty<bool>& ShowNotification() const override { return _showNotification; }
    const ReactiveProperty<double>& SecondsLeftAdCooldown() const override { return _adTimer.SecondsLeft(); }
    void SetGateUnlocked() override;
    float GetTotalUnlockTimeInHours(AdventureTileId tile) const override;

private:
    void SetupTimer();
    void CancelTimer();
    void UpdateTimer();
    void SetupAdCooldown(DateTimeOffset now);
    /// When the gate opens, in UTC.
    DateTimeOffset GateEnd() const;

    IDisposer& _disposer = Inject();
    IAdventurePersistence& _persistence = Inject();
    // Members initialize in declaration order, so this must stay below _persistence, which it
    // calls while the object is being constructed.
    IAdventureGatePersistence& _gate = _persistence.CurrentGate();
    IAdventureModel& _model = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Both timers are created during construction from _timers and _disposer, so those two must
    // stay declared above them.
    ICountdownTimer& _gateTimer = _timers.Create(TimeType::Real, _disposer);
    ICountdownTimer& _adTimer = _timers.Create(TimeType::Real, _disposer);
    TransientDisposer _timerDisposer{_disposer};
    TransientDisposer _cooldownDisposer{_disposer};
    ReactiveProperty<AdventureGateUnlockState> _state{AdventureGateUnlockState::WaitingToStart};
    ReactiveProperty<bool> _showNotification;
};

class AdventureGateModel final : public IAdventureGateModel, public TaskOwner {
public:
    const ReactiveProperty<int>& AdsAvailable() const override { return _adsAvailable; }
    const ReactiveProperty<double>& AdPayOut() const override { return _adPayOut; }
    const ReactiveProperty<bool>& IsGemsPurchaseAvailable() const override { return _isGemsPurchaseAvailable; }
    const ReactiveProperty<int>& GemsPurchasePrice() const override { return _gemsPurchasePrice; }
    const ReactiveProperty<bool>& CanBuyGemsPurchase() const override { return _canBuyGemsPurchase; }
    // The enum needs its namespace here because, inside the class, the bare name finds this
    // method, which hides the type.
    const ReactiveProperty<brackwold::AdventureGateState>& AdventureGateState() const override { return _gateState; }
    double TotalSecondsForGate() const override;
    const ReactiveProperty<double>& SecondsLeftToUnlock() const override { return _unlock.SecondsLeftGate(); }
    const ReactiveProperty<double>& AdCooldown() const override { return _unlock.SecondsLeftAdCooldown(); }
    void PurchaseItem(AdventureMonetizationType type) override;
    void SetGateForTile(AdventureTileId tile, bool canSelect) override;
    Task<bool> TryStartTimer() override;
    void MoveOnFromGate() override;

private:
    Task<> PersistAdWatched();

    IDisposer& _disposer = Inject();
    IBackendModel& _backend = Inject();
    IAdventurePersistence& _persistence = Inject();
    IAdventureGatePersistence& _gate = _persistence.CurrentGate();
    IAdventureModel& _model = Inject();
    IAdventureGateUnlockModel& _unlock = Inject();
    ITransactionProcessor& _transactions = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const ItemCatalog& _catalog = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ITimeProvider& _time = Inject();
    IRaycastBlockerService& _blocker = Inject();
    ISavegameService& _savegames = Inject();
    TransientDisposer _tileDisposer{_disposer};
    AdventureTileId _tile;
    ReactiveProperty<int> _adsAvailable;
    ReactiveProperty<double> _adPayOut;
    ReactiveProperty<bool> _isGemsPurchaseAvailable{true};
    ReactiveProperty<int> _gemsPurchasePrice;
    ReactiveProperty<bool> _canBuyGemsPurchase;
    // Starts as Preview, a value the unlock state lacks. The bare enum name works here because
    // name lookup before "::" ignores functions, and so passes over the method of the same name.
    ReactiveProperty<brackwold::AdventureGateState> _gateState{AdventureGateState::Preview};
};

} // namespace brackwold
