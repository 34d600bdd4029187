#pragma once

#include "backend/backend_server.h"
#include "backend/server_config.h"
#include "backend/store/i_backend_store.h"
#include "backend/store/postgres_store.h"
#include "base/crypto/entropy.h"
#include "base/files/memory_file_system.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/test_stores.h"

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

namespace brackwold {

/// The service on a store of the test's kind, its clock at noon on the 10th of December 2026. A fixture that does more
/// in its SetUp calls this one first, and returns when the test was skipped.
struct ServiceOnStore : testing::TestWithParam<StoreKind> {
    /// 2026-12-10 12:00 UTC.
    static constexpr std::int64_t December10 = 1796904000000;
    static constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;

    void SetUp() override {
        if (!stores.Prepare(GetParam()))
            GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
        clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10));
        store = stores.Open(files, clock);
        server = std::make_unique<BackendServer>(clock, entropy, *store, config);
    }

    ManualClock clock;
    SeededEntropy entropy{11};
    MemoryFileSystem files;
    TestStores stores;
    std::unique_ptr<IBackendStore> store;
    ServerConfig config;
    std::unique_ptr<BackendServer> server;
};

/// Another node of the service on the test's PostgreSQL database, as a deployment runs several. It has entropy of its
/// own, since a node's entropy serves one thread at a time.
struct SecondNode {
    SecondNode(const TestStores& stores, const IClock& clock, const ServerConfig& config, std::uint64_t seed)
        : Store(stores.Connection(), 2), Entropy(seed), Server(clock, Entropy, Store, config) {}

    PostgresStore Store;
    SeededEntropy Entropy;
    BackendServer Server;
};

} // namespace brackwold
