/*
 * Lets a script pass time, either by running the game or by moving the phone's clock and zone
 * under it. `wait` really runs the game for the seconds given, while `clock` and `zone` change the
 * clock at once and run one step so that the game can notice. `restart` takes the same spans as
 * `clock`, as the time spent away between quitting and launching.
 */
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// Such as `+1d`, `90m` or `-2.5h`.
TimeSpan ToSpan(std::string_view word) {
    // The last character is the unit and all before it the number: "-2.5h" gives -2.5 and 'h'.
    const auto count = CommandLine::ToNumber<double>(word.substr(0, word.size() - 1), "SPAN");
    switch (word.back()) {
    case 'd': return TimeSpan::FromDays(count);
    case 'h': return TimeSpan::FromHours(count);
    case 'm': return TimeSpan::FromMinutes(count);
    case 's': return TimeSpan::FromSeconds(count);
    default: throw UsageError("SPAN must end in d, h, m or s");
    }
}

void Wait(Harness& game, CommandLine& words) {
    game.Wait(words.TakeNumber<float>("SECONDS"));
}

void Clock(Harness& game, CommandLine& words) {
    ManualClock& clock = game.Phone().Clock;
    const std::string word = words.Take("SPAN or DATE");
    const std::optional<DateTimeOffset> date = DateTimeOffset::TryParse(word);
    // A date sets the clock outright; any other word is a span from the clock's present time, so
    // at 18:00 "-2h" gives 16:00.
    clock.Set(date ? *date : clock.UtcNow() + ToSpan(word));
    game.Step();
}

/// Such as `+09:00` or `-05:30`.
TimeSpan ToOffset(std::string_view word) {
    // The plus is cut off before parsing, while a minus stays as part of the span. The limit holds
    // both ways and includes its ends: "+14:00" passes, "+14:30" does not.
    const std::optional<TimeSpan> offset = TimeSpan::TryParse(word.starts_with('+') ? word.substr(1) : word);
    if (!offset || offset->Abs() > TimeSpan::FromHours(14))
        throw UsageError("OFFSET is hours and minutes from UTC: +09:00, -05:30");
    return *offset;
}

DateTimeOffset ToDate(std::string_view word) {
    const std::optional<DateTimeOffset> date = DateTimeOffset::TryParse(word);
    if (!date)
        throw UsageError("a summer time begins and ends at dates such as 2027-03-28T01:00");
    return *date;
}

void Zone(Harness& game, CommandLine& words) {
    ManualClock& clock = game.Phone().Clock;
    clock.SetLocalOffset(ToOffset(words.Take("OFFSET")));
    // The two dates come together or not at all: once the first is there, Take demands the second.
    // With neither, SetSummerTime is still called, with two default dates, so that a summer time
    // from an earlier `zone` does not linger.
    const std::string begins = words.TakeOr("");
    const std::string ends = begins.empty() ? "" : words.Take("SUMMER_ENDS");
    clock.SetSummerTime(begins.empty() ? DateTimeOffset() : ToDate(begins),
                        ends.empty() ? DateTimeOffset() : ToDate(ends));
    game.Step();
}

void Restart(Harness& game, CommandLine& words) {
    game.Restart(ToSpan(words.TakeOr("0s")));
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"wait", "SECONDS", "lets the game run", Wait}),
    Step({"clock", "SPAN|DATE", "moves the device's clock: +1d, -2h, 30m, 2026-12-24T18:00", Clock}),
    Step({"zone", "OFFSET [SUMMER_BEGINS SUMMER_ENDS]",
          "moves the device to a zone: +09:00, or +01:00 with summer time between two instants of UTC", Zone}),
    Step({"restart", "[SPAN]", "quits, stays away for a time, and launches again", Restart}),
};

} // namespace
} // namespace brackwold
