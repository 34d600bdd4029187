#pragma once

#include "base/records/record.h"
#include "base/time/date_only.h"

namespace brackwold {

/// The login streak and the early login streak, as stored. Dates are the player's local days.
struct LoginStreakSavegame {
    static constexpr const char* SectionKey = "LoginStreak";

    /// The day that is streak day 1.
    DateOnly LoginStreakStartDate;
    /// The day to which DaysPurchasedToday belongs.
    DateOnly LoginStreakLastPurchasedDate;
    /// From 1; 0 while nothing has been claimed since the start or the last restart.
    int LastClaimedDayNumber = 0;
    /// The highest count reached, so that no cycle reward is paid twice.
    int HighestClaimedDayNumber = 0;
    /// False once a day went by unclaimed.
    bool IsActive = true;
    int DaysPurchasedToday = 0;
    /// Since the last restart.
    int DaysPurchasedTotal = 0;
    /// Early rewards claimed so far.
    int EarlyLoginStreakIndex = 0;
    DateOnly LastEarlyLoginStreakClaimDate;

    RECORD(LoginStreakSavegame, LoginStreakStartDate, LoginStreakLastPurchasedDate, LastClaimedDayNumber,
           HighestClaimedDayNumber, IsActive, DaysPurchasedToday, DaysPurchasedTotal, EarlyLoginStreakIndex,
           LastEarlyLoginStreakClaimDate);

    static LoginStreakSavegame Create() { return {}; }
};

} // namespace brackwold
