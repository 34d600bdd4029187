#include "backend/dated_bundles.h"
#include "backend/protocol/account_requests.h"
#include "backend/protocol/arena_event_schedule.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/boss_event_schedule.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/protocol/social_messages.h"
#include "base/files/memory_file_system.h"
#include "tests/backend/support/service_on_store.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// Small rules of both kinds: what every bundle shares, and kits that the events take in turn.
constexpr const char* BossRule =
    R"({"Schedule": {"MaxLeague": 4}, "Kits": [{"Boss": "A"}, {"Boss": "B"}, {"Boss": "C"}]})";
constexpr const char* ArenaRule = R"({"Schedule": {}, "Stages": [[["Goblin"], 30, 1, 0, 5, 100, 1, 1]],
    "Kits": [{"FeaturedWeapon": "Axe"}, {"FeaturedWeapon": "Bow"}], "ForgeWeapons": ["Axe", "Bow", "Staff"]})";

struct DatedBundlesTest : ServiceOnStore {
    void SetUp() override {
        bundles.Write("rules/boss_event.json", BossRule);
        bundles.Write("rules/arena.json", ArenaRule);
        ServiceOnStore::SetUp();
    }

    /// The bundle that a live entry names, as a client downloads it.
    Json EntryBundle(const RealtimeDbKeys::LivePath& path) {
        std::optional<std::string> entry;
        store->Read([&](IStoreTransaction& transaction) { entry = transaction.Node(path(false, "Android")); });
        if (!entry)
            return nullptr;
        const auto pointer = ParseRecord<AssetBundleDto>(*entry);
        const std::optional<std::string> bytes = server->Bundle(pointer.Uri);
        if (!bytes || ToHex(Md5(*bytes)) != pointer.Hash || Crc32(*bytes) != pointer.Crc)
            return nullptr;
        return ParseJson(*bytes);
    }

    /// The listed event of the bundle that runs at the clock's time.
    static Json Running(const Json& bundle, std::int64_t now) {
        for (const Json& event : bundle["Events"])
            if (event["StartTimeTicks"].get<std::int64_t>() <= now && now <= event["EndTimeTicks"].get<std::int64_t>())
                return event;
        return nullptr;
    }
};

// A dated mode goes on for ever: on any date its entry follows the day to a bundle that the service makes, with the
// event of the day, the one before it and the one after, and that event takes players.
TEST_P(DatedBundlesTest, TheBossEventAndTheArenaRunOnAnyDate) {
    const SignInAnswer answer = server->SignIn({"device", std::string(64, 'd')});
    const auto call = [&](const char* function, const std::string& content) {
        return server->Call(function, Serialize(BackendRequest{1, "production", "android", content}), answer.Token);
    };
    call(BackendFunctions::CreateUserFunc, Serialize(CreateUserRequest{"Brakka", "3", StatsData{}, BattlePassData{}}));
    for (const char* date : {"2026-12-10T12:00:00+00:00", "2028-12-25T06:00:00+00:00", "2030-01-07T00:00:00+00:00",
                             "2035-03-01T09:30:00+00:00", "2045-11-30T23:59:00+00:00"}) {
        clock.Set(*DateTimeOffset::TryParse(date));
        server->Poll();
        const std::int64_t now = clock.UtcNow().UtcTicks();

        const Json boss = EntryBundle(RealtimeDbKeys::GetBossDungeonEventPath);
        ASSERT_TRUE(boss.is_object()) << date;
        const Json event = Running(boss, now);
        ASSERT_TRUE(event.is_object()) << date << ": no boss event runs";
        EXPECT_EQ(boss["MaxLeague"], 4) << "the shared part";
        const int number = std::stoi(event["Id"].get<std::string>().substr(5));
        EXPECT_EQ(event["Boss"], Json::array({"A", "B", "C"})[static_cast<std::size_t>(number % 3)]) << date;
        EXPECT_GT(boss["Events"].size(), 2U) << "the event before and the one after are listed too";
        const auto registered = ParseRecord<BackendResponseDTO<RegisterBossEventParticipationResponse>>(
            call(BackendFunctions::RegisterForBossDungeonParticipationFunc,
                 Serialize(
                     RegisterParticipationRequest{event["Id"].get<std::string>(), 1, "Brakka", "3", BattlePassData{}})),
            JsonFormat::Wire());
        EXPECT_TRUE(registered.Success) << date << ": the event of the day takes players";

        const Json arena = EntryBundle(RealtimeDbKeys::GetArenaEventsPath);
        ASSERT_TRUE(arena.is_object()) << date;
        EXPECT_TRUE(Running(arena, now).is_object()) << date << ": no arena runs";
        const std::int64_t today = now - now % EventSchedule::TicksPerDay;
        EXPECT_TRUE(std::ranges::any_of(
            arena["Offers"], [today](const Json& offer) { return offer["OfferDate"].get<std::int64_t>() == today; }))
            << date << ": the forge sells the day's cards";
    }
}

// Only a name of the rule makes a bundle, and a rule that is broken makes a failure of the bundle asked for, not an
// empty schedule that would end the mode.
TEST(DatedBundles, MakesOnlyTheRulesNamesAndFailsOnABrokenRule) {
    MemoryFileSystem folder;
    folder.Write("rules/boss_event.json", BossRule);
    folder.Write("boss_event_3.json", "an operator's");
    DatedBundles store(folder);
    EXPECT_EQ(store.Read("boss_event_3.json"), "an operator's") << "the folder's own bundle comes first";
    EXPECT_TRUE(store.Read("boss_event_812.json"));
    EXPECT_EQ(store.Read("boss_event_812.json"), MakeDatedBundle(BossEventSchedule, BossRule, "", 812));
    for (const char* name : {"boss_event_.json", "boss_event_07.json", "boss_event_-1.json", "boss_event_1x.json",
                             "boss_event_9999999999.json", "arena_events_1.json", "rules.json"})
        EXPECT_FALSE(store.Exists(name) || store.Read(name)) << name;
    folder.Write("rules/arena.json", R"({"Schedule": {}, "Kits": []})");
    EXPECT_THROW(store.Read("arena_events_1.json"), FileError);
}

INSTANTIATE_TEST_SUITE_P(Stores, DatedBundlesTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName);

} // namespace
} // namespace brackwold
