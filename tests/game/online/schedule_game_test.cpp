#include "backend/protocol/backend_paths.h"
#include "base/records/serialization.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/schedule/schedule_override.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/fake_cloud.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// The sample bundles under assets/bundles carry one number.
struct SampleSchedule {
    int Round = 0;
    RECORD(SampleSchedule, Round);
};

/// An event that takes the offer list's entry, as the offer list will, and keeps its entry in the same preference.
class SampleEvent final : public OverrideableModelBase<SampleSchedule> {
public:
    explicit SampleEvent(OverrideableConfigBase<SampleSchedule>& config)
        : OverrideableModelBase(config, "SampleSchedule") {}

    using OverrideableModelBase::Config;

private:
    static constexpr const char* CacheKey = "OfferList.Schedule";

    std::string RemoteScheduleKey() const override {
        return RealtimeDbKeys::GetOfferListPath(IsDebugBuild(), "Desktop");
    }
    void InitializeEvents() override {}
    std::optional<AssetBundleDto> PreferencesAssetBundleCache() const override {
        const std::string stored = _preferences.GetString(CacheKey);
        return stored.empty() ? std::nullopt : std::optional(ParseRecord<AssetBundleDto>(stored));
    }
    void SetPreferencesAssetBundleCache(std::optional<AssetBundleDto> entry) override {
        _preferences.SetString(CacheKey, entry ? Serialize(*entry) : "");
    }

    IPreferencesManager& _preferences = Inject();
};

class ScheduleGameTest : public GameTest {
protected:
    ScheduleGameTest() {
        Play(R"(new-player
                tap acceptButton
                until tutorialBubble
                tap pauseButton
                key right 3
                tap quitBtn
                until playButton
                wait 2)");
    }

    ~ScheduleGameTest() override {
        if (_scope)
            Stop();
    }

    SampleEvent& Start() {
        _scope = std::make_unique<Container>(&RootScopeOf(InnermostScope()));
        SampleEvent& event = _scope->Create<SampleEvent>(_config);
        event.Initialize();
        return event;
    }
    void Stop() {
        _scope->Dispose();
        Step();
        _ended.push_back(std::move(_scope));
    }

    OverrideableConfigBase<SampleSchedule> _config{SampleSchedule{}};
    std::unique_ptr<Container> _scope;
    std::vector<std::unique_ptr<Container>> _ended;
};

TEST_F(ScheduleGameTest, ABrokenBundleKeepsTheScheduleInForceAndTheNextOneHoldsAcrossARestart) {
    SampleEvent* event = &Start();
    Play("schedule offer-list sample_schedule_a.json \n wait 1");
    EXPECT_EQ(event->Config().Round, 1);

    // The script stops at the error that it logs.
    EXPECT_THROW(Play("schedule offer-list sample_schedule_broken.json \n wait 1"), PlaytestFailure);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failed to load SampleSchedule")));
    EXPECT_EQ(event->Config().Round, 1);

    Play("schedule offer-list sample_schedule_b.json \n wait 1");
    EXPECT_EQ(event->Config().Round, 2);
    Stop();

    Restart();
    Play("until playButton");
    event = &Start();
    EXPECT_EQ(event->Config().Round, 2);

    Play("wait 2 \n schedule offer-list off \n wait 1");
    EXPECT_EQ(event->Config().Round, 0);
    Stop();
}

} // namespace
} // namespace brackwold
