/*
 * Gives access to the stored login streak, with the counts and the active flag as reactive
 * properties and the dates as plain getters and setters on the savegame. Nothing is checked here,
 * so callers must keep the values consistent with each other.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/login_streak/i_login_streak_persistence.h"
#include "game/shop/login_streak/login_streak_savegame.h"

namespace brackwold {

class LoginStreakPersistence final : public ILoginStreakPersistence {
public:
    ReactiveProperty<int>& LastClaimedDayNumber() override { return _lastClaimedDayNumber; }
    ReactiveProperty<bool>& IsActive() override { return _isActive; }
    DateOnly LoginStreakStartDate() const override { return _savegame.LoginStreakStartDate; }
    // Writes straight to the savegame and notifies nobody, as do the other date setters; code that
    // shows a date has to learn of the change some other way.
    void SetLoginStreakStartDate(DateOnly date) override { _savegame.LoginStreakStartDate = date; }
    // Backed by the savegame field HighestClaimedDayNumber, despite the different name.
    ReactiveProperty<int>& HighestClaimedStreakNumber() override { return _highestClaimed; }
    ReactiveProperty<int>& DaysPurchasedToday() override { return _daysPurchasedToday; }
    ReactiveProperty<int>& DaysPurchasedTotal() override { return _daysPurchasedTotal; }
    DateOnly LoginStreakLastPurchasedDate() const override { return _savegame.LoginStreakLastPurchasedDate; }
    void SetLoginStreakLastPurchasedDate(DateOnly date) override { _savegame.LoginStreakLastPurchasedDate = date; }
    ReactiveProperty<int>& EarlyLoginStreakIndex() override { return _earlyIndex; }
    DateOnly LastEarlyLoginStreakClaimDate() const override { return _savegame.LastEarlyLoginStreakClaimDate; }
    void SetLastEarlyLoginStreakClaimDate(DateOnly date) override { _savegame.LastEarlyLoginStreakClaimDate = date; }

private:
    // Must stay declared above the wrappers: members are initialised in the order of declaration,
    // and each wrapper's initialiser reads a field through this reference.
    LoginStreakSavegame& _savegame = Inject();
    ReactivePropertyWrapper<int> _lastClaimedDayNumber{_savegame.LastClaimedDayNumber};
    ReactivePropertyWrapper<bool> _isActive{_savegame.IsActive};
    ReactivePropertyWrapper<int> _highestClaimed{_savegame.HighestClaimedDayNumber};
    ReactivePropertyWrapper<int> _daysPurchasedToday{_savegame.DaysPurchasedToday};
    ReactivePropertyWrapper<int> _daysPurchasedTotal{_savegame.DaysPurchasedTotal};
    ReactivePropertyWrapper<int> _earlyIndex{_savegame.EarlyLoginStreakIndex};
};

} // namespace brackwold
