#pragma once

#include "tests/backend/support/test_stores.h"

#include <ostream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {

/// A timed mode played on a date, then missed for one or two whole rounds before the player comes back. Each date is
/// the last day of a boss event that is the last but one of its bundle, so that the bundle in force on the return no
/// longer lists it, at an hour when the wheels and the draw run. A shared server's case names its store too.
struct AwayRounds {
    const char* Date;
    int Rounds;
    StoreKind Store = StoreKind::Sqlite;
};

inline constexpr AwayRounds AwayCases[] = {
    {"2029-01-15T03:00", 1}, {"2029-01-15T03:00", 2}, {"2035-06-13T12:00", 1},
    {"2035-06-13T12:00", 2}, {"2045-02-20T03:00", 1}, {"2045-02-20T03:00", 2},
};

/// On a shared server: every date on SQLite, and on PostgreSQL the date that the fault was met on, whose return lies
/// in the next bundle of the boss events as every date's does.
inline constexpr AwayRounds AwayServerCases[] = {
    AwayCases[0],
    AwayCases[1],
    AwayCases[2],
    AwayCases[3],
    AwayCases[4],
    AwayCases[5],
    {"2035-06-13T12:00", 1, StoreKind::Postgres},
    {"2035-06-13T12:00", 2, StoreKind::Postgres},
};

inline void PrintTo(const AwayRounds& away, std::ostream* out) {
    *out << (away.Date ? away.Date : "today") << ", " << away.Rounds << " rounds away";
    if (away.Store == StoreKind::Postgres)
        *out << ", on PostgreSQL";
}

inline std::string AwayName(const AwayRounds& away) {
    return fmt::format("{}_{}Rounds{}", std::string(away.Date).substr(0, 4), away.Rounds,
                       away.Store == StoreKind::Postgres ? "_Postgres" : "");
}

inline std::string AwayTestName(const testing::TestParamInfo<AwayRounds>& info) {
    return AwayName(info.param);
}

/// The database of a shared server's case, made before its node: a PostgreSQL one on the run's cluster for a case on
/// PostgreSQL, none for SQLite.
class AwayDatabase : protected ClusterDatabase {
protected:
    explicit AwayDatabase(const AwayRounds& away)
        : ClusterDatabase(away.Store == StoreKind::Postgres),
          _isMissing(away.Store == StoreKind::Postgres && !HasDatabase()) {}

    /// A case on PostgreSQL in a run without a cluster, to be skipped.
    bool IsMissing() const { return _isMissing; }

private:
    bool _isMissing;
};

/// For a mode whose fixtures `NameToItsEndTest` and `NameToItsEndOnAServerTest(database)` play
/// `PlayToItsEndAndPast(rounds)`: the mode played on each date of AwayCases on the game's own service, and of
/// AwayServerCases on a shared server.
#define BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(Name)                                                                          \
    class Name##AwayTest : public Name##ToItsEndTest, public testing::WithParamInterface<AwayRounds> {};               \
    TEST_P(Name##AwayTest, MissingWholeRounds) {                                                                       \
        StartOn(GetParam().Date);                                                                                      \
        PlayToItsEndAndPast(GetParam().Rounds);                                                                        \
    }                                                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Dates, Name##AwayTest, testing::ValuesIn(AwayCases), AwayTestName);                       \
    class Name##AwayOnAServerTest : protected AwayDatabase,                                                            \
                                    public Name##ToItsEndOnAServerTest,                                                \
                                    public testing::WithParamInterface<AwayRounds> {                                   \
    protected:                                                                                                         \
        Name##AwayOnAServerTest() : AwayDatabase(GetParam()), Name##ToItsEndOnAServerTest(Connection()) {}             \
    };                                                                                                                 \
    TEST_P(Name##AwayOnAServerTest, MissingWholeRounds) {                                                              \
        if (IsMissing())                                                                                               \
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";                      \
        StartOn(GetParam().Date);                                                                                      \
        PlayToItsEndAndPast(GetParam().Rounds);                                                                        \
    }                                                                                                                  \
    INSTANTIATE_TEST_SUITE_P(Dates, Name##AwayOnAServerTest, testing::ValuesIn(AwayServerCases), AwayTestName)

} // namespace brackwold
