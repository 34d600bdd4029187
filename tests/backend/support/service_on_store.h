#pragma once

#include "backend/backend_server.h"
#include "backend/dated_schedule_entries.h"
#include "backend/protocol/asset_bundle.h"
#include "backend/protocol/backend_paths.h"
#include "backend/server_config.h"
#include "backend/store/i_backend_store.h"
#include "backend/store/postgres_store.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/crypto/entropy.h"
#include "base/files/memory_file_system.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "base/time/manual_clock.h"
#include "tests/backend/support/test_stores.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
        server = std::make_unique<BackendServer>(clock, entropy, *store, config, &bundles);
    }

    /// Puts a boss event schedule in force in both environments, as an operator would: a bundle of the store with
    /// these events, each running from a day before the clock's time to `days` after it.
    void ScheduleBossEvents(const std::vector<std::string>& ids, int days = 3) {
        const std::int64_t now = TicksOfUnixMs(clock.UtcNow().ToUnixTimeMilliseconds());
        constexpr std::int64_t TicksPerDay = 864'000'000'000;
        Json events = Json::array();
        for (const std::string& id : ids)
            events.push_back(
                {{"Id", id}, {"StartTimeTicks", now - TicksPerDay}, {"EndTimeTicks", now + days * TicksPerDay}});
        ScheduleBossBundle(Json{{"Events", events}}.dump());
    }

    /// Puts a boss events' bundle of this text in force.
    void ScheduleBossBundle(const std::string& bundle) {
        const std::string name = "boss_test_" + std::to_string(++_bossBundles) + ".json";
        bundles.Write(name, bundle);
        const std::string entry = Serialize(AssetBundleDto{
            .Uri = std::string(AssetBundleDto::StorePrefix) + name, .Hash = ToHex(Md5(bundle)), .Crc = Crc32(bundle)});
        store->Write([&](IStoreTransaction& transaction) {
            for (const bool isDevelopment : {false, true})
                for (const char* platform : {"Desktop", "Android"})
                    transaction.SetNode(RealtimeDbKeys::GetBossDungeonEventPath(isDevelopment, platform), entry);
        });
    }

    ManualClock clock;
    SeededEntropy entropy{11};
    MemoryFileSystem files;
    /// The service's own bundles, which schedule entries name.
    MemoryFileSystem bundles;
    TestStores stores;
    std::unique_ptr<IBackendStore> store;
    ServerConfig config;
    std::unique_ptr<BackendServer> server;

private:
    int _bossBundles = 0;
};

/// Another node of the service on the test's PostgreSQL database, as a deployment runs several. It has entropy of its
/// own, since a node's entropy serves one thread at a time.
struct SecondNode {
    SecondNode(const TestStores& stores, const IClock& clock, const ServerConfig& config, std::uint64_t seed,
               IFileSystem* bundles = nullptr)
        : Store(stores.Connection(), 2), Entropy(seed), Server(clock, Entropy, Store, config, bundles) {}

    PostgresStore Store;
    SeededEntropy Entropy;
    BackendServer Server;
};

} // namespace brackwold
