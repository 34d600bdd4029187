#include "tests/backend/support/service_on_store.h"

#include <chrono>

#include <fmt/format.h>

namespace brackwold {
namespace {

using ListenerDeliveryTest = ServiceOnStore;

// As after a lost change channel, every listener of a node is due again at once: the poller lines them up, under the
// lock that every new listener takes, and reads each path once for all of its listeners, thousands of which may
// follow one path (the global inbox's, a schedule entry's).
TEST_P(ListenerDeliveryTest, EveryListenerOfANodeIsSentItsSnapshotAgainWithinAMoment) {
    constexpr int Listeners = 50000;
    struct Case {
        const char* Name;
        int Paths;
    };
    for (const Case& test : {Case{"on one path", 1}, Case{"on a path each", Listeners}}) {
        SCOPED_TRACE(test.Name);
        long long heard = 0;
        std::vector<ListenId> ids;
        ids.reserve(Listeners);
        for (int i = 0; i < Listeners; ++i)
            ids.push_back(server->Listen(
                {ListenKind::DatabasePath, fmt::format("production/offer-road/schedule/{}", i % test.Paths)}, "",
                [&](const ListenSnapshot&) { ++heard; }));
        const auto time = [&](const auto& action) {
            const auto start = std::chrono::steady_clock::now();
            action();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        const double first = time([&] { server->Poll(); });
        const double resend = time([&] { server->ResendAll(); });
        const double again = time([&] { server->Poll(); });
        fmt::print("{} listeners {}: first snapshots {:.0f} ms; resending all {:.0f} ms, then their poll {:.0f} ms\n",
                   Listeners, test.Name, first, resend, again);
        EXPECT_EQ(heard, 2 * Listeners);
        EXPECT_LT(resend, 1000);
        if (test.Paths == 1)
            EXPECT_LT(again, 2000);
        for (const ListenId id : ids)
            server->Unlisten(id);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, ListenerDeliveryTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
