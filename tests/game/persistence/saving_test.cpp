#include "base/files/temporary_folder.h"
#include "base/json/json.h"
#include "base/random/random.h"
#include "engine/application.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/persistence/flags/flags_savegame.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/run/events/i_game_events_model.h"
#include "tests/base/process/until_killed.h"
#include "tests/game/game_fixture.h"
#include "tests/game/persistence/version_one.h"

namespace brackwold {
namespace {

class SavingTest : public GameTest {
protected:
    explicit SavingTest(HarnessOptions options = {}) : GameTest(std::move(options)) { Settle(); }

    void Settle() {
        WaitUntil([this] { return !Resolve<ISceneManagementService>().Loading(); }, "the scene");
        Step(5);
    }

    ISavegameService& Service() { return Resolve<ISavegameService>(); }
    IFlagsPersistence& Flags() { return Resolve<IFlagsPersistence>(); }

    int SavesDuring(const std::function<void()>& action) {
        int saves = 0;
        const SerialDisposable counting(Service().OnBeforeSave().Subscribe([&] { ++saves; }));
        action();
        Step(5);
        return saves;
    }
};

TEST_F(SavingTest, SavesEachMinuteAndOnLeaving) {
    EXPECT_EQ(SavesDuring([this] { Phone().Clock.Advance(TimeSpan::FromSeconds(50)); }), 0);
    EXPECT_EQ(SavesDuring([this] { Phone().Clock.Advance(TimeSpan::FromSeconds(10)); }), 1);
    EXPECT_EQ(SavesDuring([this] { Resolve<Application>().SetFocus(false); }), 1);
}

TEST_F(SavingTest, ABurstOfWavesCostsOneSave) {
    const auto completeWaves = [this] {
        for (int wave = 0; wave < 3; ++wave)
            Resolve<IGameEventsModel>().OnWaveComplete().OnNext({});
    };
    EXPECT_EQ(SavesDuring(completeWaves), 1);
}

TEST_F(SavingTest, KeepsFlagsAndMetadataAcrossARestart) {
    const DateOnly day(2026, 6, 1);
    Flags().IncrementAdsWatched();
    Flags().EventHubLastNotificationShown().Set(5, day);
    // The account that the savegame is linked to, which another account known to the device does not replace.
    Resolve<FlagsSavegame>().LinkedBackendUserId = "first";
    Resolve<IPreferencesManager>().SetBackendUserId("second");
    Service().Save();
    const SavegameMetadata before = Service().Savegame().Metadata;

    Restart(TimeSpan::FromDays(-2));
    Settle();
    EXPECT_EQ(Flags().AdsWatchedCount().Value(), 1);
    EXPECT_EQ(*Flags().EventHubLastNotificationShown().Find(5), day);
    EXPECT_EQ(Flags().LinkedBackendUserId(), "first");
    EXPECT_EQ(Flags().LastServerTimeToLocalDate(), DateOnly(2026, 6, 10));
    const SavegameMetadata& after = Service().Savegame().Metadata;
    EXPECT_EQ(after.AppStartCount, 2);
    EXPECT_EQ(after.DeviceId, before.DeviceId);
    EXPECT_GT(after.TotalPlayTime, before.TotalPlayTime);
}

// While the main file cannot be replaced, the backup holds the progress, and the next start must find it there also
// when the device's clock was set back since the main file was last written, or moved on and back again.
TEST_F(SavingTest, ProgressThatOnlyTheBackupHoldsOutlastsAClockSetBack) {
    Phone().Files.MakeUnwritable(SavegameConstants::SavegameFilePath);
    for (const TimeSpan move : {TimeSpan::FromDays(-1), TimeSpan::FromDays(30), TimeSpan::FromDays(-30)}) {
        SCOPED_TRACE(move.TotalSeconds());
        const int watched = Flags().AdsWatchedCount().Value() + 1;
        Phone().Clock.Advance(move);
        Step(60);
        Flags().IncrementAdsWatched();
        Step(60);
        Restart();
        Settle();
        EXPECT_EQ(Flags().AdsWatchedCount().Value(), watched);
        TakeWarnings();
    }
}

// A purchase granted while no save works stays open at the store. A reload of the savegame's scenes, as a change of
// language makes, delivers it again; that delivery must not close it either, or a game that then dies has lost it.
TEST_F(SavingTest, APurchaseGrantedWhileSavesFailOutlastsAReloadAndACrash) {
    Play("currency Gems 0");
    Service().Save();
    Play("unwritable both \n buy brackwold.gems.pouch \n tap payButton \n wait 1 \n holds Gems 160");
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    Settle();
    Play("wait 1 \n holds Gems 160 \n unwritable off");
    Crash();
    Settle();
    Play("wait 1 \n holds Gems 160");
    TakeWarnings();
}

TEST_F(SavingTest, PlaysOnASavegameOfTheFirstRelease) {
    ASSERT_TRUE(Service().Overwrite(VersionOneSavegame));
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    Settle();
    EXPECT_TRUE(Flags().RateUsTriggered());
    EXPECT_EQ(Service().Savegame().Metadata.AppStartCount, 10);
}

class SavingToDiskTest : private TemporaryFolder, public SavingTest {
protected:
    SavingToDiskTest() : SavingTest({.DataPath = Path()}) {}

    /// A copy of this process counts and saves until it is killed. Gives the last count whose save it finished.
    int SaveUntilKilled(int microseconds) {
        return LastReportBeforeKill(
            [this](const std::function<void(int)>& report) {
                for (;;) {
                    Flags().IncrementAdsWatched();
                    Service().Save();
                    report(Flags().AdsWatchedCount().Value());
                }
            },
            microseconds);
    }
};

TEST_F(SavingToDiskTest, KillingTheProcessWhileItSavesLeavesTheOldStateOrTheNew) {
    Random random(1);
    for (int round = 0; round < 25; ++round) {
        // The wait spans several saves of some tens of milliseconds each, so that kills land in every part of one.
        const int saved = SaveUntilKilled(random.Next(0, 200'000));
        for (const char* path : {SavegameConstants::SavegameFilePath, SavegameConstants::SavegameBackupPath}) {
            const LoadSavegameEvent loaded = Service().Load(*Files().Read(path));
            ASSERT_TRUE(loaded.IsSuccess()) << loaded.ErrorMessage;
            const int found = ToJson(*loaded.Savegame)["Data"]["Flags"]["AdsWatchedCount"];
            EXPECT_TRUE(found == saved || found == saved + 1) << found << " after " << saved;
        }
    }
}

} // namespace
} // namespace brackwold
