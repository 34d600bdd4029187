#include "tests/backend/support/service_on_store.h"

#include <chrono>

#include <fmt/format.h>

namespace brackwold {
namespace {

using ListenerDeliveryTest = ServiceOnStore;

// As after a lost change channel, every listener of a node is due again at once, many of them on one path (the global
// inbox's, a schedule entry's): the poller lines them up, under the lock that every new listener takes, and reads the
// path once for them all.
TEST_P(ListenerDeliveryTest, EveryListenerOfANodeIsSentItsSnapshotAgainWithinAMoment) {
    constexpr int Listeners = 50000;
    long long heard = 0;
    for (int i = 0; i < Listeners; ++i)
        server->Listen({ListenKind::DatabasePath, "production/offer-road/schedule/entry"}, "",
                       [&](const ListenSnapshot&) { ++heard; });
    const auto time = [&](const auto& action) {
        const auto start = std::chrono::steady_clock::now();
        action();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const double first = time([&] { server->Poll(); });
    const double resend = time([&] { server->ResendAll(); });
    const double again = time([&] { server->Poll(); });
    fmt::print(
        "{} listeners on one path: first snapshots {:.0f} ms; resending all {:.0f} ms, then their poll {:.0f} ms\n",
        Listeners, first, resend, again);
    EXPECT_EQ(heard, 2 * Listeners);
    EXPECT_LT(resend, 1000);
    EXPECT_LT(again, 2000);
}

INSTANTIATE_TEST_SUITE_P(Stores, ListenerDeliveryTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
