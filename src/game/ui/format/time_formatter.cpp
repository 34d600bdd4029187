/*
 * Turns seconds or a TimeSpan into the text that the player reads. Time that is left goes through
 * LeftOf, which rounds up to the second; time that has passed goes through SpanOf, which keeps
 * milliseconds; TimeAgo and PlayingFor read the span they are given as it stands. ShortTime,
 * LongTime, HoursOnlyTime and BattlePassTime choose the units, and the captioned functions further
 * down wrap the result of one of them in a term, often with a colour. The functions keep nothing
 * between calls, so a countdown moves only when its caller asks for the text again.
 */
#include "game/ui/format/time_formatter.h"

#include "base/format/format_text.h"
#include "base/format/time_format.h"
#include "base/text/decoration.h"
#include "base/text/strings.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/inline_sprites.h"

#include <algorithm>
#include <cmath>

namespace brackwold::Formatter {

namespace {

using Text = ScriptLocalization;

constexpr int DaysInMonth = 30;
constexpr int DaysInYear = 365;
// Both go to AddSize in MerchantRestocksIn, below zero so as to take away from the size: the
// caption loses 25, the time under it only 15.
constexpr float RestockCaptionShrink = -25;
constexpr float RestockTimeShrink = -15;

/// A time that has passed, to the millisecond, and never below nothing: a span's text writes no sign, so that -1 s
/// would read as 1 s.
TimeSpan SpanOf(double seconds) {
    // Rounds to whole milliseconds: 2.7184 s becomes 2718 ms.
    return TimeSpan::FromMilliseconds(std::round(std::max(seconds, 0.0) * 1000));
}

/// A time that is left, as a countdown shows it.
TimeSpan LeftOf(double seconds) {
    // Rounding up keeps the last second on show until it is over: 0.4 s left still counts as 1 s.
    return TimeSpan::FromSeconds(CountdownSeconds(seconds));
}

// The space belongs to the icon, so that without one the text starts right at its first digit.
std::string WatchIf(bool useIcon) {
    return useIcon ? InlineSprites::Watch + " " : "";
}

// The small unit is written even when it is zero: an hour sharp is 1h 0m.
std::string Pair(int large, const std::string& largeUnit, int small, const std::string& smallUnit) {
    return FormatText("{0}{1} {2}{3}", large, largeUnit, small, smallUnit);
}

} // namespace

std::string ShortTime(double seconds, bool useIcon) {
    const TimeSpan span = LeftOf(seconds);
    // Units below the second are cut, not rounded: 93784 s is 1 day, 2 hours, 3 minutes and 4
    // seconds, and reads 1d 2h.
    if (span.Days() > 0)
        return WatchIf(useIcon) + Pair(span.Days(), Text::day_short(), span.Hours(), Text::hours_short());
    if (span.Hours() > 0)
        return WatchIf(useIcon) + Pair(span.Hours(), Text::hours_short(), span.Minutes(), Text::minute_short());
    return WatchIf(useIcon) + Pair(span.Minutes(), Text::minute_short(), span.Seconds(), Text::seconds_short());
}

std::string LongTime(double seconds) {
    // Exactly one day is not yet beyond a day, so 86400 s still reads 24:00:00, while 86401 s goes
    // to ShortTime and reads 1d 0h.
    const TimeSpan span = LeftOf(seconds);
    // Beyond a day the two largest units, as every other countdown writes them: 4d 17h, never 4d 17h 59m.
    if (span.TotalDays() > 1)
        return ShortTime(seconds);
    // The hours come from the total and not from the span's hour part, which starts again at 0
    // after a day.
    return FormatText("{0:00}:{1:mm\\:ss}", static_cast<int>(span.Abs().TotalHours()), span);
}

std::string HoursOnlyTime(double seconds, bool useIcon) {
    const TimeSpan span = LeftOf(seconds);
    // Under an hour there is no hour to write, so ShortTime gives minutes and seconds, such as 59m
    // 30s.
    if (span.TotalHours() < 1)
        return ShortTime(seconds, useIcon);
    const std::string minutes = span.Minutes() > 1 ? FormatText(" {0}{1}", span.Minutes(), Text::minute_short()) : "";
    // Cuts the fraction, which the minutes already tell: 95400 s is 26.5 hours, written as 26h and
    // then 30m.
    return WatchIf(useIcon) + FormatNumber(std::trunc(span.TotalHours())) + Text::hours_short() + minutes;
}

std::string MinTime(double seconds, bool useIcon) {
    // The total is written in minutes alone, with no hours split off: 7200 s is 120m.
    return FormatText("{0}{1:0}m", useIcon ? InlineSprites::Watch : "", SpanOf(seconds).TotalMinutes());
}

std::string LevelTime(double seconds) {
    // SpanOf does not round up as a countdown does, so a run is not shown a second that it has not
    // yet reached.
    const TimeSpan span = SpanOf(seconds);
    // A run of an hour or more keeps its hours: the clock does not start again at 0:00.
    if (span.TotalHours() >= 1)
        return FormatText("{0}:{1:mm\\:ss}", static_cast<std::int64_t>(span.TotalHours()), span);
    return FormatText("{0:m\\:ss}", span);
}

// Anything above zero rounds up to at least 0m 1s, so the text goes from there straight to the
// full one and never shows 0m 0s.
std::string LivesTimeLeft(double secondsLeft) {
    // In the units of the pass's refill beside it on the main screen: "11:59" there would read as a time of day.
    return secondsLeft > 0 ? ShortTime(secondsLeft) : Text::full();
}

std::string Seconds(double seconds) {
    // The total stays in seconds however long it is: 90 s is not split into a minute and a half.
    return FormatNumber(SpanOf(seconds).TotalSeconds()) + Text::seconds_short();
}

std::string BattlePassTime(double seconds) {
    const TimeSpan span = LeftOf(seconds);
    // From an hour on, days count as hours and the minutes keep two digits: 3900 s gives 1h 05m,
    // and 90000 s gives 25h 00m.
    if (span.TotalHours() >= 1)
        return FormatText(Text::in_x(), FormatText("{0}{1} {2:mm}{3}", static_cast<std::int64_t>(span.TotalHours()),
                                                   Text::hours_short(), span, Text::minute_short()));
    // Below an hour a single unit is left: 330 s gives 05m without its 30 seconds. As 59.2 s
    // rounds up to 60, it already gives 01m.
    return FormatText(Text::in_x(), span.TotalMinutes() >= 1 ? FormatText("{0:mm}{1}", span, Text::minute_short())
                                                             : FormatText("{0:ss}{1}", span, Text::seconds_short()));
}

std::string MoreBattlePointsIn(std::int64_t refillAmount, double seconds) {
    // The format has a part each for amounts above, below and at zero: 5 gives +5, -3 gives -3 and
    // 0 gives +0.
    return FormatText("{0:+0;-0;+0}{1} {2}", refillAmount, InlineSprites::BattlePoints, BattlePassTime(seconds));
}

std::string TimeAgo(TimeSpan timeAgo) {
    // The whole-number division cannot give 0 here, since only spans beyond the limit get in: 400
    // days are 1 year. Exactly 365 days fall to the next case and are 12 months, and exactly 30
    // days stay days.
    if (timeAgo.TotalDays() > DaysInYear)
        return FormatText(Text::time_passed_years(), timeAgo.Days() / DaysInYear);
    if (timeAgo.TotalDays() > DaysInMonth)
        return FormatText(Text::time_passed_months(), timeAgo.Days() / DaysInMonth);
    if (timeAgo.Days() > 0)
        return FormatText(Text::time_passed_days(), timeAgo.Days());
    if (timeAgo.Hours() > 0)
        return FormatText(Text::time_passed_hours(), timeAgo.Hours());
    if (timeAgo.Minutes() > 0)
        return FormatText(Text::time_passed_minutes(), timeAgo.Minutes());
    // A span of less than a second would read as 0 seconds, so 1 is the least that is shown.
    return FormatText(Text::time_passed_seconds(), std::max(timeAgo.Seconds(), 1));
}

// The first day counts from its start, so three hours are one day too. From two days on the
// fraction is cut: 2.9 days are 2 days.
std::string PlayingFor(TimeSpan timeAgo) {
    // A day and a half is still one day: "1 days" would be wrong.
    return timeAgo.TotalDays() < 2 ? "1 " + Text::day() : FormatText("{0} {1}", timeAgo.Days(), Text::days());
}

// The caller must pass the seconds up to the moment that goes with the flag: the end while active,
// else the start.
std::string EventCountDown(double seconds, bool active) {
    return active ? EventEndsIn(seconds) : EventStartsIn(seconds);
}

std::string EventStartsIn(double seconds) {
    return Colorize(Text::dungeon_starts_is(), Color::White()) + ": " +
           Colorize(ShortTime(seconds), Colors::CountdownCounter);
}

std::string EventEndsIn(double seconds) {
    return Colorize(Text::dungeon_ends_in(), Color::White()) + ": " +
           Colorize(ShortTime(seconds), Colors::CountdownCounterGreen);
}

std::string StartsIn(double seconds, Color color) {
    // Trimming the term leaves just the one space added here before the time.
    return std::string(Trim(Text::starts_in())) + " " + Colorize(ShortTime(seconds), color);
}

std::string EndsIn(double seconds, Color color) {
    // Here the term is itself the format, and takes the colon and the time as its argument,
    // whereas StartsIn puts the time after its term.
    return FormatText(Trim(Text::timer_ends_in()), ": " + Colorize(ShortTime(seconds), color));
}

std::string NextEventIn(double seconds, Color color) {
    return Text::next_event_in() + " " + Colorize(ShortTime(seconds), color);
}

std::string In(double seconds) {
    return Text::term_in() + ": " + Colorize(LongTime(seconds), Colors::CountdownCounter);
}

std::string GetForFreeIn(double seconds) {
    // LongTime has no icon of its own, so the watch is added here, before the caption.
    return WatchIf(true) + Text::get_for_free_in() + " " + LongTime(seconds);
}

std::string ChangesIn(double seconds) {
    return Text::changes_in() + " " + LongTime(seconds);
}

std::string OfferExpiresIn(double seconds) {
    return Text::offer_expires() + " " + Colorize(LongTime(seconds), Colors::BattlePassYellow);
}

std::string OfferExpiresInHoursMinutesOnly(double seconds, Color color) {
    return Text::offer_expires() + " " + Colorize(HoursOnlyTime(seconds), color);
}

std::string ScrollsReshuffleInX(TimeSpan time) {
    // Goes back to seconds so that LongTime rounds the span up like other countdowns.
    return FormatText(Text::scrolls_reshuffle_in(), LongTime(time.TotalSeconds()));
}

std::string NewYearsBoostSecondsLeft(double secondsLeft) {
    return FormatText(Text::new_years_boost_ends_in_x(), LongTime(secondsLeft));
}

std::string MerchantRestocksIn(std::string_view offerTypeName, double seconds) {
    return FormatText("{0}\n{1}\n{2}", offerTypeName,
                      NoBreak(AddSize(Text::merchant_restocks_in(), RestockCaptionShrink)),
                      Colorize(AddSize(LongTime(seconds), RestockTimeShrink), Colors::MerchantHighlight));
}

std::string SpeedUpTime(double reductionSeconds, bool isPassActive) {
    // The time saved is written in hours even beyond a day: 93600 s reads 26h, not 1d 2h.
    const std::string time = HoursOnlyTime(reductionSeconds);
    return FormatText(Text::adventure_fortified_gate_speed_up(),
                      isPassActive ? Colorize(time, Colors::HighLightBattlePass2) : time);
}

} // namespace brackwold::Formatter
