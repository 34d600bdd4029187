#pragma once

#include "base/math/color.h"
#include "base/time/time_span.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace brackwold::Formatter {

// The countdowns, from here to HoursOnlyTime and BattlePassTime and those built on them, read what is left rounded up
// to the second (CountdownSeconds); LevelTime, MinTime and Seconds write a time that has passed, to the millisecond.
// Either reads zero below nothing.

/// The two largest units: 1d 1h, 1h 2m, 0m 59s.
std::string ShortTime(double seconds, bool useIcon = false);
/// 01:01:01 up to a day, and 1d 2h beyond.
std::string LongTime(double seconds);
/// Days count as hours: 26h 30m.
std::string HoursOnlyTime(double seconds, bool useIcon = false);
std::string MinTime(double seconds, bool useIcon = false);
/// The clock of a run: 1:15, and 1:02:05 from an hour on.
std::string LevelTime(double seconds);
/// The refill of one energy, as ShortTime writes it, or "Full".
std::string LivesTimeLeft(double secondsLeft);
std::string Seconds(double seconds);
/// "in 45s", "in 05m", and from an hour on "in 1h 05m".
std::string BattlePassTime(double seconds);
/// "+5 in 45s", with the points' icon after the amount; an amount below nothing keeps its own sign alone.
std::string MoreBattlePointsIn(std::int64_t refillAmount, double seconds);
std::string TimeAgo(TimeSpan timeAgo);
std::string PlayingFor(TimeSpan timeAgo);

std::string EventCountDown(double seconds, bool active);
std::string EventStartsIn(double seconds);
std::string EventEndsIn(double seconds);
std::string StartsIn(double seconds, Color color);
std::string EndsIn(double seconds, Color color);
std::string NextEventIn(double seconds, Color color);
std::string In(double seconds);
std::string GetForFreeIn(double seconds);
std::string ChangesIn(double seconds);
std::string OfferExpiresIn(double seconds);
std::string OfferExpiresInHoursMinutesOnly(double seconds, Color color);
std::string ScrollsReshuffleInX(TimeSpan time);
std::string NewYearsBoostSecondsLeft(double secondsLeft);
std::string MerchantRestocksIn(std::string_view offerTypeName, double seconds);
std::string SpeedUpTime(double reductionSeconds, bool isPassActive);

} // namespace brackwold::Formatter
