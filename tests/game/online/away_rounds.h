#pragma once

#include <ostream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {

/// A timed mode played on a date, then missed for one or two whole rounds before the player comes back. Each date is
/// the last day of a boss event that is the last but one of its bundle, so that the bundle in force on the return no
/// longer lists it, at an hour when the wheels and the draw run.
struct AwayRounds {
    const char* Date;
    int Rounds;
};

inline constexpr AwayRounds AwayCases[] = {
    {"2029-01-15T03:00", 1}, {"2029-01-15T03:00", 2}, {"2035-06-13T12:00", 1},
    {"2035-06-13T12:00", 2}, {"2045-02-20T03:00", 1}, {"2045-02-20T03:00", 2},
};

inline void PrintTo(const AwayRounds& away, std::ostream* out) {
    *out << (away.Date ? away.Date : "today") << ", " << away.Rounds << " rounds away";
}

inline std::string AwayName(const AwayRounds& away) {
    return fmt::format("{}_{}Rounds", std::string(away.Date).substr(0, 4), away.Rounds);
}

inline std::string AwayTestName(const testing::TestParamInfo<AwayRounds>& info) {
    return AwayName(info.param);
}

/// For a mode whose fixtures `NameToItsEndTest` and `NameToItsEndOnAServerTest` play `PlayToItsEndAndPast(rounds)`:
/// the mode played on each date of AwayCases on the game's own service, and on the last one on a shared server.
#define BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(Name)                                                                          \
    class Name##AwayTest : public Name##ToItsEndTest, public testing::WithParamInterface<AwayRounds> {};               \
    TEST_P(Name##AwayTest, MissingWholeRounds) {                                                                       \
        StartOn(GetParam().Date);                                                                                      \
        PlayToItsEndAndPast(GetParam().Rounds);                                                                        \
    }                                                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Dates, Name##AwayTest, testing::ValuesIn(AwayCases), AwayTestName);                       \
    class Name##AwayOnAServerTest : public Name##ToItsEndOnAServerTest,                                                \
                                    public testing::WithParamInterface<AwayRounds> {};                                 \
    TEST_P(Name##AwayOnAServerTest, MissingWholeRounds) {                                                              \
        StartOn(GetParam().Date);                                                                                      \
        PlayToItsEndAndPast(GetParam().Rounds);                                                                        \
    }                                                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Dates, Name##AwayOnAServerTest, testing::Values(AwayCases[5]), AwayTestName)

} // namespace brackwold
