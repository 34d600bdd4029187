/*
 * Drives a small event model through schedule entries by hand: an entry goes in through
 * HandleSnapshot, the loader asks the store for the bundle it names, and the test decides when the
 * download ends and with which bytes. The model and the loader are made in a scope of the test's
 * own. What they keep goes to the device's preferences and files, which is what a second
 * StartEvent in the same test finds.
 */
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/text/strings.h"
#include "game/app/platform/preferences_manager.h"
#include "game/online/schedule/i_bundle_store_client.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "game/online/schedule/schedule_entry_cache.h"
#include "game/online/schedule/schedule_override.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/fake_cloud.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

// Round 0 is the config without any bundle, so the bundles carry other numbers to show which one
// is in force.
struct TestSchedule {
    int Round = 0;
    RECORD(TestSchedule, Round);
};

class TestEvent final : public OverrideableModelBase<TestSchedule> {
public:
    explicit TestEvent(OverrideableConfigBase<TestSchedule>& config) : OverrideableModelBase(config, "TestSchedule") {}

    using OverrideableModelBase::Config;
    // Shows whether a bundle took effect: a refused one must leave the count as it was.
    int Rebuilds = 0;

private:
    std::string RemoteScheduleKey() const override { return "development/test/schedule/Desktop"; }
    void InitializeEvents() override { ++Rebuilds; }
    const char* EntryCacheKey() const override { return "Test.Schedule"; }
};

/// Bundles by uri, each handed over when the test says so.
struct SlowStore final : IBundleStoreClient {
    // Indexing makes the source on first use, so a test may complete a download before or after it
    // is asked for, and an empty map after a clear means that nothing was asked since.
    std::map<std::string, TaskCompletionSource<std::string>> Downloads;
    Task<std::string> Download(std::string uri) override { return Downloads[uri].GetTask(); }
};

std::string Bundle(int round) {
    return fmt::format(R"({{"Round": {}}})", round);
}

// Hash and Crc come from the bytes given here, so a download completed with other bytes no longer
// matches its entry.
AssetBundleDto EntryFor(const std::string& name, std::string_view bytes) {
    return {.Uri = "bundles/" + name, .Hash = ToHex(Md5(bytes)), .Crc = Crc32(bytes)};
}

class ScheduleTest : public GameTest {
protected:
    ScheduleTest() {
        _scope->Replace<ICloudSdkService>(_cloud);
        _scope->Replace<IBundleStoreClient>(_store);
        _scope->BindInterfacesAsSingleTo<ScheduleBundleLoader>();
    }
    ~ScheduleTest() override {
        // The scope goes first, while the fakes and the config that its objects use are still
        // alive.
        _scope->Dispose();
        Step();
    }

    // Each call makes another event over the same _config and stands for another start of the
    // game: Initialize is what picks up the kept entry.
    TestEvent& StartEvent() {
        TestEvent& event = _scope->Create<TestEvent>(_config);
        event.Initialize();
        return event;
    }

    /// As an operator writes it.
    void Publish(TestEvent& event, const AssetBundleDto& entry) { event.HandleSnapshot(Serialize(entry)).Forget(); }
    /// The entry kept on the device for the next start.
    std::optional<AssetBundleDto> Cached() {
        // The key must be the one that TestEvent::EntryCacheKey returns.
        return ReadCachedScheduleEntry(Resolve<PreferencesManager>(), "Test.Schedule");
    }

    FakeCloud _cloud;
    SlowStore _store;
    OverrideableConfigBase<TestSchedule> _config{TestSchedule{}};
    std::unique_ptr<Container> _scope = std::make_unique<Container>(&InnermostScope());
};

TEST_F(ScheduleTest, ABadBundleKeepsTheScheduleInForceAndALateOneDoesNotComeBack) {
    TestEvent& event = StartEvent();
    const AssetBundleDto first = EntryFor("first", Bundle(1));
    Publish(event, first);
    _store.Downloads["bundles/first"].TrySetResult(Bundle(1));
    EXPECT_EQ(event.Config().Round, 1);

    // The bytes are not the entry's, then the bytes do not load strictly, then the uri leaves the store.
    AssetBundleDto corrupt = EntryFor("corrupt", Bundle(2));
    Publish(event, corrupt);
    // Round 3 arrives for an entry whose hash and CRC were taken from Round 2.
    _store.Downloads["bundles/corrupt"].TrySetResult(Bundle(3));
    // These bytes match their entry, so it is the strict load that must refuse them: TestSchedule
    // has Round and no Rounds.
    const AssetBundleDto unknownKey = EntryFor("unknown", R"({"Rounds": 4})");
    Publish(event, unknownKey);
    _store.Downloads["bundles/unknown"].TrySetResult(R"({"Rounds": 4})");
    AssetBundleDto elsewhere = first;
    elsewhere.Uri = "https://example.com/first";
    // Kept bundles are filed by hash, so with the first one's hash the entry would still name a
    // bundle that is on the device.
    elsewhere.Hash = ToHex(Md5("other"));
    Publish(event, elsewhere);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Failed to load TestSchedule")));
    EXPECT_EQ(event.Config().Round, 1);
    EXPECT_EQ(Cached()->Hash, first.Hash);
    EXPECT_EQ(event.Rebuilds, 1);

    // Both downloads are open when the newer one ends. The older then brings Round 5 for an entry
    // that is no longer current, and may change neither the config nor the kept entry.
    const AssetBundleDto older = EntryFor("older", Bundle(5));
    const AssetBundleDto newer = EntryFor("newer", Bundle(6));
    Publish(event, older);
    Publish(event, newer);
    _store.Downloads["bundles/newer"].TrySetResult(Bundle(6));
    _store.Downloads["bundles/older"].TrySetResult(Bundle(5));
    EXPECT_EQ(event.Config().Round, 6);
    EXPECT_EQ(Cached()->Hash, newer.Hash);
}

TEST_F(ScheduleTest, TheCachedEntryLoadsFromTheDeviceAtTheNextStart) {
    TestEvent& first = StartEvent();
    Publish(first, EntryFor("kept", Bundle(7)));
    _store.Downloads["bundles/kept"].TrySetResult(Bundle(7));
    _store.Downloads.clear();
    // Both events share _config: without this reset Round would still be 7 from the first, and the
    // check of the second would prove nothing.
    _config.OverrideConfig(nullptr);

    TestEvent& second = StartEvent();
    EXPECT_EQ(second.Config().Round, 7);
    EXPECT_EQ(second.Rebuilds, 1);
    EXPECT_TRUE(_store.Downloads.empty());

    // No entry at all withdraws the schedule: the config falls back to Round 0, and the kept entry
    // goes too, so that a later start does not bring it back.
    second.HandleSnapshot(std::nullopt).Forget();
    EXPECT_EQ(second.Config().Round, 0);
    EXPECT_FALSE(Cached());
}

TEST_F(ScheduleTest, ABundleThatCannotBeKeptOnTheDeviceStillTakesEffect) {
    const AssetBundleDto entry = EntryFor("unkept", Bundle(8));
    // The loader files a bundle under its hash in lower case. The path must be blocked before the
    // download completes, as the bundle is written then.
    Phone().Files.MakeUnwritable(fmt::format("{}/{}", ScheduleBundleLoader::CacheFolder, ToLower(entry.Hash)));
    TestEvent& first = StartEvent();
    Publish(first, entry);
    _store.Downloads["bundles/unkept"].TrySetResult(Bundle(8));
    EXPECT_EQ(first.Config().Round, 8);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("not kept on the device")));

    // The next start has the entry and not the bundle, and downloads it again.
    _store.Downloads.clear();
    _config.OverrideConfig(nullptr);
    TestEvent& second = StartEvent();
    // StartEvent has asked for the bundle by now, and as the map was cleared, this completes that
    // new request and not the finished one of the first start.
    _store.Downloads["bundles/unkept"].TrySetResult(Bundle(8));
    EXPECT_EQ(second.Config().Round, 8);
}

} // namespace
} // namespace brackwold
