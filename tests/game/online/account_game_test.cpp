#include "base/files/i_file_system.h"
#include "engine/canvas/widget.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/auth/cloud_authentication_service.h"
#include "game/online/cloud/device_credential.h"
#include "game/online/cloud_save/i_cloud_save_model.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
#include "game/online/cloud_save/savegame_facts.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using enum AuthenticationType;
using enum AuthenticationStateType;

/// A new player on the real game and its embedded service: through the tutorial to the main screen, where the device
/// signs in by itself.
class AccountGameTest : public GameTest {
protected:
    AccountGameTest() {
        Play("new-player \n tap acceptButton");
        SkipTutorial();
        // The first sign-in asks for a name; the player keeps the one suggested.
        Play("until inputField \n tap mainButton \n wait 1");
    }

    void SkipTutorial() {
        Play(R"(until tutorialBubble
                tap pauseButton
                key right 3
                tap quitBtn
                until playButton
                wait 2)");
    }

    std::string UserId() { return Resolve<IAuthenticationService>().UserId(); }

    /// Some progress reaches the cloud; then neither savegame file reads, and the game offers a fresh start.
    void UploadThenDamageBothFiles() {
        Play("give Gems 500 \n wait 8");
        Quit();
        Files().Write(SavegameConstants::SavegameFilePath, "{damaged");
        Files().Write(SavegameConstants::SavegameBackupPath, "{damaged");
        Launch();
        Wait(1);
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Cannot load savegame")));
    }
};

TEST_F(AccountGameTest, ANewPlayerIsSignedInAndStaysSoUntilLoggingOut) {
    Play("tap settingsButton \n expect Cloud save: Enabled");
    const std::string account = UserId();
    ASSERT_FALSE(account.empty());

    Restart();
    Play("until playButton \n wait 2 \n tap settingsButton \n expect Cloud save: Enabled");
    EXPECT_EQ(UserId(), account);

    // The settings' rows below the sign-in block stay where they were, so a tap aimed at one still meets it.
    Play("wait 1");
    const Rect languageButton = Widget::Of(*Find("languageButton")).WorldRect();
    Play("tap logoutButton \n expect Cloud save: Disabled \n expect-no Log out \n wait 1");
    EXPECT_EQ(Widget::Of(*Find("languageButton")).WorldRect(), languageButton);
    Restart();
    Play("until playButton \n wait 2 \n tap settingsButton \n expect Cloud save: Disabled");
    Play("tap Sign in with this device \n wait 1 \n expect Cloud save: Enabled");
    EXPECT_EQ(UserId(), account);
}

TEST_F(AccountGameTest, TheCloudBringsBackASavegameWhoseFilesAreBothDamaged) {
    UploadThenDamageBothFiles();
    Play("tap Continue \n until-gone mainButton");
    SkipTutorial();
    Play("until cloud/button 20 \n tap cloud/button \n wait 3 \n until playButton \n holds Gems 500");
}

TEST_F(AccountGameTest, AFreshStartPlayedLongerThanTheCloudSaveStillYieldsToIt) {
    UploadThenDamageBothFiles();
    // The fresh start is saved on this device, which still knows the account, and played for longer than the cloud
    // copy before the main screen signs it in and the cloud copy is read.
    Play("tap Continue \n until-gone mainButton");
    Resolve<ISavegameService>().Savegame().Metadata.TotalPlayTime += TimeSpan::FromMinutes(10);
    SkipTutorial();
    Play("until cloud/button 20");

    const std::shared_ptr<CloudSaveConflictData> conflict = Resolve<ICloudSaveModel>().PendingConflict().Value();
    ASSERT_TRUE(conflict);
    Savegame& local = Resolve<ISavegameService>().Savegame();
    ASSERT_GT(local.Metadata.TotalPlayTime, conflict->CloudSavegame->Metadata.TotalPlayTime);
    // What a release build settles by itself.
    EXPECT_TRUE(ShouldResolveWithCloud(SavegameFacts::Of(local), SavegameFacts::Of(*conflict->CloudSavegame),
                                       Resolve<IPreferencesManager>().BackendUserId()));
    Play("tap cloud/button \n wait 3 \n until playButton \n holds Gems 500");
}

/// A savegame that reached one account's cloud, on a device that then signs in as a new account whose cloud holds
/// nothing: the panel offers the device's savegame or a fresh start for that account.
class OtherAccountGameTest : public AccountGameTest {
protected:
    OtherAccountGameTest() {
        Play("give Gems 500 \n wait 8");
        _firstAccount = UserId();
        _played = Resolve<ISavegameService>().Savegame().Id;
        // Without its sign-in secret the device makes itself a new account, which asks for a name.
        Quit();
        Files().Delete(DeviceCredential::FileName);
        Launch();
        Play("until inputField 20 \n tap mainButton \n until cloud/button 20");
        EXPECT_NE(UserId(), _firstAccount);
    }

    /// Nothing is left over the screen, and the new account's cloud holds the savegame that runs.
    void ExpectRunningAndUploaded(const std::string& savegameId) {
        EXPECT_FALSE(Resolve<IRaycastBlockerService>().IsBlocking());
        EXPECT_FALSE(Resolve<ICloudSaveModel>().PendingConflict().Value());
        const Savegame& running = Resolve<ISavegameService>().Savegame();
        EXPECT_EQ(running.Id, savegameId);
        EXPECT_EQ(LinkedAccountOf(running), UserId());
        Task<std::optional<CloudSaveMetadataDto>> read =
            Resolve<ICloudSaveService>().RetrieveCloudSaveMetadata(CancellationToken());
        WaitUntil([&] { return read.IsCompleted(); }, "the cloud's savegame");
        ASSERT_TRUE(read.Result());
        EXPECT_EQ(read.Result()->SavegameId, savegameId);
    }

    std::string _firstAccount;
    std::string _played;
};

TEST_F(OtherAccountGameTest, KeepingThisDevicesSavegameGivesItToTheNewAccount) {
    Play("tap local/button \n tap mainButton \n wait 3 \n holds Gems 500");
    ExpectRunningAndUploaded(_played);
    Play("tap settingsButton \n expect Cloud save: Enabled");
}

TEST_F(OtherAccountGameTest, AFreshStartForTheNewAccountRunsAndIsUploaded) {
    const std::shared_ptr<CloudSaveConflictData> conflict = Resolve<ICloudSaveModel>().PendingConflict().Value();
    ASSERT_TRUE(conflict);
    const std::string fresh = conflict->CloudSavegame->Id;
    Play("tap cloud/button \n wait 3");
    ExpectRunningAndUploaded(fresh);
    SkipTutorial();
    Play("tap settingsButton \n expect Cloud save: Enabled");
}

TEST_F(AccountGameTest, DeletingTakesTheWordThenSignsOutAndAfterTheDaysTheAccountIsGone) {
    const std::string account = UserId();
    Play(R"(tap settingsButton
            tap deleteAccountButton
            tap mainButton
            tap boring/toggle
            tap deleteButton
            until inputField
            tap inputField
            type delete!
            tap delete_confirm_panel/deleteButton
            expect That is not the word
            tap mainButton
            tap inputField
            key backspace
            tap delete_confirm_panel/deleteButton
            wait 1
            expect deleted in 30 days)");
    EXPECT_FALSE(Resolve<IAuthenticationService>().IsAuthenticated().Value());

    Restart(TimeSpan::FromDays(31));
    Play("until playButton \n wait 2 \n tap settingsButton \n tap Sign in with this device \n wait 1");
    EXPECT_TRUE(Resolve<IAuthenticationService>().IsAuthenticated().Value());
    EXPECT_NE(UserId(), account);
}

TEST(AuthenticationStateTest, FollowsTheChosenTypeTheNetworkAndTheSignIn) {
    const struct {
        AuthenticationType Type;
        bool IsConnected;
        bool IsSignedIn;
        AuthenticationStateType State;
    } cases[] = {{Unknown, true, false, NotLogged},
                 {SignedOut, false, true, NoInternet},
                 {Editor, false, true, LoggedAndNoInternet},
                 {GamesServices, true, true, Logged},
                 {SocialNetwork, true, false, NotLogged}};
    for (const auto& each : cases)
        EXPECT_EQ(CloudAuthenticationService::StateFor(each.Type, each.IsConnected, each.IsSignedIn), each.State);
    EXPECT_THROW(CloudAuthenticationService::StateFor(static_cast<AuthenticationType>(9), true, true),
                 std::out_of_range);
}

} // namespace
} // namespace brackwold
