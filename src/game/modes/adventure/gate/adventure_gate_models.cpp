/*
 * Runs the time gate of an adventure: one model follows the waiting time, the other serves the
 * gate's panel and its purchases. Starting a gate writes time and tile to the gate record, whose
 * active flag makes AdventureGateUnlockModel subscribe to server time and ad counts. Each change
 * works out the end anew and either restarts the countdown or opens the gate. AdventureGateModel
 * turns that state into prices and ad offers for the selected tile, and MoveOnFromGate finally
 * records the tile as passed, which resets the gate.
 */
#include "game/modes/adventure/gate/adventure_gate_models.h"

#include "base/math/scalar.h"
#include "base/reactive/combine.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/online/i_backend_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/i_savegame_service.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"

#include <cmath>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Durations in hours become whole milliseconds.
TimeSpan Hours(double hours) {
    // Rounding absorbs float error: 0.7f hours comes to slightly under 2,520,000 ms and is rounded
    // to it.
    return TimeSpan::FromMilliseconds(std::round(hours * 3'600'000.0));
}

} // namespace

void AdventureGateUnlockModel::Initialize() {
    // The gate's panel shows its time in a bar.
    _gateTimer.PublishEveryRecord();
    // Pass and adventure state are not used in the result, but a change in either runs SetupTimer
    // again, so the end is worked out with the new pass or the adventure now current.
    CombineLatest([](bool active, AdventurePassType, AdventureStateType) { return active; }, _gate.UnlockingActive(),
                  _persistence.AdventurePassState(), _persistence.AdventureState())
        .Subscribe([this](bool active) {
            if (active)
                SetupTimer();
            else
                CancelTimer();
        })
        .AddTo(_disposer);
    _state
        .Subscribe([this](AdventureGateUnlockState state) {
            _showNotification.Set(state == AdventureGateUnlockState::ReadyToMoveOn);
        })
        .AddTo(_disposer);
}

// A tile's own hours win unless they are 0, which selects the map's default. Without a current
// adventure the answer is 0.
float AdventureGateUnlockModel::GetTotalUnlockTimeInHours(AdventureTileId tile) const {
    const AdventureSettings* adventure = _model.CurrentAdventure();
    if (!adventure)
        return 0;
    const AdventureTileSettings* settings = adventure->AdventureConfig().TryGetTile(tile);
    if (settings && settings->HoursDurationGate != 0)
        return settings->HoursDurationGate;
    return adventure->AdventureConfig().GateSettings().TimeInHoursToOpenGate;
}

// Needs a current adventure. A gate of 8 hours started at 12:00, with 3 ads of 0.5 hours each and
// a Gold multiplier of 2, loses 3 hours and ends at 17:00. The current pass applies to all ads
// counted, including those watched before it was bought.
DateTimeOffset AdventureGateUnlockModel::GateEnd() const {
    const AdventureGateSettings& settings = _model.CurrentAdventure()->AdventureConfig().GateSettings();
    DateTimeOffset end = _gate.UnlockStartTime() + Hours(GetTotalUnlockTimeInHours(_gate.TileId()));
    if (const int ads = _gate.TotalAmountOfAdsWatched().Value(); ads > 0) {
        float reduction = settings.TimeInHoursAdReduceGate;
        if (_persistence.AdventurePassState().Value() == AdventurePassType::Gold)
            reduction *= settings.GateAdventurePassMultiplier;
        end = end - Hours(reduction * static_cast<float>(ads));
    }
    return end;
}

void AdventureGateUnlockModel::SetupTimer() {
    // Drops the previous subscription first, as this runs again on each pass or adventure state
    // change and would otherwise stack up updates.
    _timerDisposer.Clear();
    if (!_model.CurrentAdventure())
        return;
    CombineLatest([](DateTimeOffset, int, int) { return Unit{}; }, _serverTime.LastReceivedTime(),
                  _gate.TotalAmountOfAdsWatched(), _gate.AmountOfAdsWatched())
        .Subscribe([this] { UpdateTimer(); })
        .AddTo(_timerDisposer);
}

void AdventureGateUnlockModel::CancelTimer() {
    _timerDisposer.Clear();
    _state.Set(AdventureGateUnlockState::WaitingToStart);
    _gateTimer.Cancel();
}

void AdventureGateUnlockModel::UpdateTimer() {
    if (!_gate.UnlockingActive().Value() || !_model.CurrentAdventure())
        return;
    const DateTimeOffset end = GateEnd();
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    // A gate marked unlocked stays open even if its end lies ahead, as after a gem purchase. At
    // exactly the end time it still counts as unlocking, with 0 seconds left.
    if (!_gate.IsUnlocked() && now <= end) {
        _gateTimer.StartFromNow((end - now).TotalSeconds());
        _state.Set(AdventureGateUnlockState::Unlocking);
        SetupAdCooldown(now);
    } else {
        SetGateUnlocked();
    }
}

// Does nothing while ads remain in the window. Once they are used up, the window count is reset,
// either at once if the cooldown has passed or when its timer expires.
void AdventureGateUnlockModel::SetupAdCooldown(DateTimeOffset now) {
    const AdventureGateSettings& settings = _model.CurrentAdventure()->AdventureConfig().GateSettings();
    if (_gate.AmountOfAdsWatched().Value() < settings.AmountOfAdsAvailable)
        return;
    // This method runs again with each time update, so the older expiry subscription is removed
    // before a new one is made.
    _cooldownDisposer.Clear();
    const DateTimeOffset cooldownEnd = _gate.AdWatchedCooldownStartTime() + Hours(settings.AdCooldownInHours);
    if (now > cooldownEnd)
        return _gate.ResetAdsWatched();
    _adTimer.StartFromNow((cooldownEnd - now).TotalSeconds());
    _adTimer.OnExpire().First().Subscribe([this] { _gate.ResetAdsWatched(); }).AddTo(_cooldownDisposer);
}

// Reached by the timer, a gem purchase and MoveOnFromGate, and a repeated call ends in the same
// state. The active flag stays set, so the gate waits in ReadyToMoveOn until the record is reset.
void AdventureGateUnlockModel::SetGateUnlocked() {
    _gateTimer.Cancel();
    _state.Set(AdventureGateUnlockState::ReadyToMoveOn);
    _timerDisposer.Clear();
    _gate.CompleteUnlocking();
}

// The full time of the selected tile, before any reduction by ads.
double AdventureGateModel::TotalSecondsForGate() const {
    return static_cast<double>(_unlock.GetTotalUnlockTimeInHours(_tile)) * 3600.0;
}

void AdventureGateModel::SetGateForTile(AdventureTileId tile, bool canSelect) {
    // The subscriptions below belong to one tile; without this the previous tile's price would go
    // on writing to the same properties. A tile in preview gets none.
    _tileDisposer.Clear();
    _tile = tile;
    const AdventureSettings* adventure = _model.CurrentAdventure();
    const AdventureTileSettings* settings = adventure ? adventure->AdventureConfig().TryGetTile(tile) : nullptr;
    if (!settings || !canSelect) {
        _gateState.Set(AdventureGateState::Preview);
        return;
    }
    // A copy, captured by value below, because the subscriptions outlive this call.
    const AdventureGateSettings gate = adventure->AdventureConfig().GateSettings();
    _unlock.UnlockState()
        .Subscribe([this](AdventureGateUnlockState state) {
            // Converts by number, so the states of both enums must keep matching values.
            _gateState.Set(static_cast<brackwold::AdventureGateState>(static_cast<int>(state)));
        })
        .AddTo(_tileDisposer);
    _gate.AmountOfAdsWatched()
        .Subscribe([this, gate](int watched) { _adsAvailable.Set(gate.AmountOfAdsAvailable - watched); })
        .AddTo(_tileDisposer);
    _persistence.AdventurePassState()
        .Subscribe([this, gate](AdventurePassType pass) {
            const float factor = pass == AdventurePassType::Gold ? gate.GateAdventurePassMultiplier : 1.0f;
            _adPayOut.Set(Hours(gate.TimeInHoursAdReduceGate * factor).TotalSeconds());
        })
        .AddTo(_tileDisposer);
    const float totalHours = _unlock.GetTotalUnlockTimeInHours(tile);
    // A tile with its own total spreads it over the gate's hours: 240 gems for 8 hours is 30 per
    // hour. A total of 0 selects the map's hourly rate.
    const float perHour = settings->GemsTotalSkipCostGate != 0
                              ? static_cast<float>(settings->GemsTotalSkipCostGate) / totalHours
                              : static_cast<float>(gate.GemsCostToReduceGateOpenPerHour);
    CombineLatest(
        [perHour](double secondsLeft, std::int64_t gems) {
            // Each hour begun is charged in full: 9,000 seconds is 2.5 hours, counted as 3, so at
            // 30 gems per hour the price is 90.
            const auto hoursLeft = static_cast<float>(std::ceil(static_cast<float>(secondsLeft) / 3600.0f));
            const int price = CeilToInt(perHour * hoursLeft);
            return std::pair(price, gems >= price);
        },
        _unlock.SecondsLeftGate(), _currencies.GetCurrency(CurrencyType::Gems))
        .Subscribe([this](const std::pair<int, bool>& offer) {
            _gemsPurchasePrice.Set(offer.first);
            _canBuyGemsPurchase.Set(offer.second);
        })
        .AddTo(_tileDisposer);
}

Task<bool> AdventureGateModel::TryStartTimer() {
    if (_gate.UnlockingActive().Value())
        throw std::logic_error("Timer already active");
    // Copied before the wait, during which SetGateForTile may select another tile.
    const AdventureTileId tile = _tile;
    // Without an answer from the server the gate is left unstarted and nothing is saved.
    if (!co_await _backend.GetServerSettings())
        co_return false;
    _gate.SetGateTimerStart(_serverTime.LastReceivedTime().Value(), tile);
    // A start is free and so no transaction: a game that died before the next minute's save would find the gate
    // closed and its hours of waiting gone.
    _savegames.Save();
    co_return true;
}

void AdventureGateModel::PurchaseItem(AdventureMonetizationType type) {
    switch (type) {
    case AdventureMonetizationType::Ad: PersistAdWatched().Forget(); return;
    case AdventureMonetizationType::GemsPurchase:
        // Payment comes before the unlock, so an exception from it leaves the gate closed. The
        // purchase opens the gate but does not move progress; that is left to MoveOnFromGate.
        _transactions.Process(TransactionData::Pay({_catalog.Currency(CurrencyType::Gems, _gemsPurchasePrice.Value())},
                                                   TransactionSource::AdventureGateUnlock));
        _unlock.SetGateUnlocked();
        return;
    default: throw std::logic_error(fmt::format("Not handled monetization type: {0}", type));
    }
}

Task<> AdventureGateModel::PersistAdWatched() {
    const bool answered = co_await _blocker.BlockWhile(_backend.GetServerSettings());
    // If the server does not answer, the ad still counts, stamped with the local provider's time.
    _gate.AddAdWatched(answered ? _serverTime.LastReceivedTime().Value() : _time.UtcNow());
    // The ad's own save came before the service's time, which it waits for.
    _savegames.Save();
}

void AdventureGateModel::MoveOnFromGate() {
    // Must come before UpdateProgress, which blanks the gate record. In the other order the fresh
    // record would be marked as unlocked, and the next gate would open as soon as it was started.
    _unlock.SetGateUnlocked();
    _persistence.UpdateProgress(_tile, _model.GetStageNumberForTileRow(_tile), _model.AdventureId(), false);
}

} // namespace brackwold
