/*
 * Stands between the login streak's rules and its panel. It keeps the rows and the bonus as last
 * built, while the two visibility flags follow the streak model directly and so can change before
 * the list does. The other queries and the actions go through to the injected services.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/shop/login_streak/i_login_streak_panel_model.h"

namespace brackwold {

class ICurrenciesPersistence;
class ILoginStreakModel;
class IServerTimeProvider;

/// Turns the streak into rows: every day from 1 to thirty days past the current count. Several changes in one frame
/// make one new list, at the end of the frame.
class LoginStreakPanelModel final : public ILoginStreakPanelModel, public IInitializable {
public:
    static constexpr int DaysInFuture = 30;

    LoginStreakPanelModel();
    void Initialize() override;

    const ReactiveProperty<const std::vector<LoginStreakDTO>*>& LoginStreakList() const override {
        return _loginStreakList;
    }
    std::pair<int, int> CurrentBonus() const override { return _currentBonus; }
    const ReactiveProperty<double>& SecondsToReset() const override;
    const ReactiveProperty<bool>& TimerVisibility() const override { return _timerVisibility; }
    const ReactiveProperty<bool>& StreakLostVisibility() const override { return _streakLostVisibility; }
    int StreakResetCost() const override;
    bool HasEnoughGemsToRestoreStreak() const override;
    int BuyDayPrice() const override;
    bool HasEnoughGemsToPurchaseDay() const override;
    bool FreeResetAvailable() const override;
    int FreeResetCount() const override;
    ItemList Claim() override;
    ItemList BuyDay() override;
    void RestoreStreak() override;
    void ResetStreak() override;

private:
    // Rebuilds all the rows, so references to earlier ones do not outlast it.
    void UpdatePanelData();

    IDisposer& _disposer = Inject();
    ILoginStreakModel& _model = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    std::vector<LoginStreakDTO> _loginStreak;
    // Null until the first update, then the address of _loginStreak; it is good only as long as
    // this model lives.
    ReactiveProperty<const std::vector<LoginStreakDTO>*> _loginStreakList{nullptr};
    // Both halves are 0 until the first update.
    std::pair<int, int> _currentBonus;
    ReactiveProperty<bool> _timerVisibility;
    ReactiveProperty<bool> _streakLostVisibility;
};

} // namespace brackwold
