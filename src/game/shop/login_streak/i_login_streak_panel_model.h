#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/shop/login_streak/login_streak_item_state.h"

#include <utility>
#include <vector>

namespace brackwold {

/// One row of the streak's list.
struct LoginStreakDTO {
    /// From 0; the row shows day LoginStreak + 1.
    int LoginStreak = 0;
    brackwold::LoginStreakItemState LoginStreakItemState = LoginStreakItemState::Later;
};

/// What the login streak panel shows, and the player's choices passed on to the streak.
class ILoginStreakPanelModel {
public:
    virtual ~ILoginStreakPanelModel() = default;

    /// Republished on every change, though it is one list throughout.
    virtual const ReactiveProperty<const std::vector<LoginStreakDTO>*>& LoginStreakList() const = 0;
    /// The streak count twice.
    virtual std::pair<int, int> CurrentBonus() const = 0;
    virtual const ReactiveProperty<double>& SecondsToReset() const = 0;
    virtual const ReactiveProperty<bool>& TimerVisibility() const = 0;
    virtual const ReactiveProperty<bool>& StreakLostVisibility() const = 0;
    virtual int StreakResetCost() const = 0;
    virtual bool HasEnoughGemsToRestoreStreak() const = 0;
    virtual int BuyDayPrice() const = 0;
    virtual bool HasEnoughGemsToPurchaseDay() const = 0;
    virtual bool FreeResetAvailable() const = 0;
    virtual int FreeResetCount() const = 0;
    virtual ItemList Claim() = 0;
    virtual ItemList BuyDay() = 0;
    virtual void RestoreStreak() = 0;
    virtual void ResetStreak() = 0;
};

} // namespace brackwold
