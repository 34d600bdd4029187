/*
 * Gathers the streak's changes into one list of rows for the panel and passes the player's choices
 * on to the streak model. Initialize listens to the values that the rows and prices depend on, and
 * UpdatePanelData rebuilds the list from the model's state. Prices and affordability are not kept
 * here but asked of the model at each call.
 */
#include "game/shop/login_streak/login_streak_panel_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/login_streak/i_login_streak_model.h"

namespace brackwold {

LoginStreakPanelModel::LoginStreakPanelModel() {
    _timerVisibility.Follow(_model.CanClaim().Map([](bool canClaim) { return !canClaim; })).AddTo(_disposer);
    _streakLostVisibility.Follow(_model.IsActive().Map([](bool active) { return !active; })).AddTo(_disposer);
}

void LoginStreakPanelModel::Initialize() {
    const auto signal = [](const auto& property) { return property.AsUnit(); };
    // CanClaim needs no signal of its own, as it depends on the activity, the claimed count and
    // the current day, all listed here. Gems change no row, but they do change what can be
    // afforded, so the list is published again.
    Merge(signal(_model.CurrentStreakDays()), signal(_model.CurrentDay()), signal(_model.IsActive()),
          signal(_model.LastClaimedDayNumber()), signal(_model.PriceToPurchaseDay()),
          _currencies.GetCurrency(CurrencyType::Gems).Changes().AsUnit())
        .DebounceToEndOfFrame()
        .Subscribe([this] { UpdatePanelData(); })
        .AddTo(_disposer);
}

void LoginStreakPanelModel::UpdatePanelData() {
    _loginStreak.clear();
    const int streak = _model.CurrentStreakDays().Value();
    // A count of 5 gives 35 rows, with i from 0 to 34 for days 1 to 35.
    for (int i = 0; i < streak + DaysInFuture; ++i)
        _loginStreak.push_back({i, _model.GetLoginStreakItemState(i + 1)});
    _currentBonus = {streak, streak};
    // The pointer is the same each time, so the notice has to be forced. It goes out last, so that
    // whoever hears it reads the new bonus too.
    _loginStreakList.SetAndForceNotify(&_loginStreak);
}

const ReactiveProperty<double>& LoginStreakPanelModel::SecondsToReset() const {
    return _serverTime.SecondsToLocalMidnight();
}

int LoginStreakPanelModel::StreakResetCost() const {
    return _model.GetRestorePriceInGems();
}

// Answers for the gem price alone; FreeResetAvailable tells of a restore without gems.
bool LoginStreakPanelModel::HasEnoughGemsToRestoreStreak() const {
    return _model.GetHasEnoughGemsToRestoreStreak();
}

int LoginStreakPanelModel::BuyDayPrice() const {
    return _model.PriceToPurchaseDay().Value();
}

bool LoginStreakPanelModel::HasEnoughGemsToPurchaseDay() const {
    return _model.GetHasEnoughGemsToPurchaseDay();
}

bool LoginStreakPanelModel::FreeResetAvailable() const {
    return _model.CanResetForFree();
}

int LoginStreakPanelModel::FreeResetCount() const {
    return static_cast<int>(_currencies.GetCurrency(CurrencyType::LoginStreakRestore).Value());
}

ItemList LoginStreakPanelModel::Claim() {
    return _model.Claim();
}

ItemList LoginStreakPanelModel::BuyDay() {
    return _model.BuyDay();
}

void LoginStreakPanelModel::RestoreStreak() {
    _model.RestoreStreak();
}

void LoginStreakPanelModel::ResetStreak() {
    _model.RestartStreak();
}

} // namespace brackwold
