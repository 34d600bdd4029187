#include "backend/store/postgres_store.h"
#include "tests/backend/support/test_stores.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto AnswerWithin = 1s;
/// How long another writer holds the lock that the use waits for: past the bound.
constexpr auto Held = 2s;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A use that waits for the database past the store's bound (here for a lock that another writer holds) meets an
// outage at its bound, and the store serves the next use on a session of its own; the node's jobs, patient, wait as
// long as the database takes.
TEST(AnswerBoundTest, AWaitPastTheBoundIsAnOutageUnlessTheUseIsPatient) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    PostgresStore store(database.Connection(), 3, {.Held = 100ms}, SchemaUse::Migrate, AnswerWithin);
    const auto hold = [](IStoreTransaction& transaction) { transaction.Hold("bound"); };
    for (const bool patient : {false, true}) {
        SCOPED_TRACE(patient ? "patient" : "a call");
        std::atomic<bool> holds = false;
        std::thread holder([&] {
            // Patient, as its own time goes by under the lock.
            const StorePatience patience;
            store.Write([&](IStoreTransaction& transaction) {
                transaction.Hold("bound");
                holds = true;
                std::this_thread::sleep_for(Held);
            });
        });
        while (!holds)
            std::this_thread::sleep_for(1ms);
        const Clock::time_point start = Clock::now();
        if (patient) {
            const StorePatience patience;
            EXPECT_NO_THROW(store.Write(hold));
            EXPECT_GE(SecondsSince(start), 1.5);
        } else {
            EXPECT_THROW(store.Write(hold), StoreOutage);
            EXPECT_NEAR(SecondsSince(start), 1.0, 0.5);
        }
        holder.join();
        // Once the store has found that the database answers, which it asks on its own.
        const Clock::time_point again = Clock::now();
        bool served = false;
        while (!served && Clock::now() - again < 1s) {
            try {
                store.Write(hold);
                served = true;
            } catch (const StoreOutage&) {
                std::this_thread::sleep_for(10ms);
            }
        }
        EXPECT_TRUE(served);
    }
    EXPECT_EQ(store.Statistics().Outages, 1);
    EXPECT_TRUE(store.Statistics().Answers);
}

} // namespace
} // namespace brackwold
