#include "backend/backend_server.h"
#include "backend/store/i_backend_store.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/cloud/device_credential.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/social/i_social_model.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// The game's own service ends a sign-in beyond the newest eight of an account, as when the account is opened on
/// other launches meanwhile. The player never chose to sign out, so the game signs in again and carries on.
class SessionRenewalTest : public GameTest {
protected:
    SessionRenewalTest() { Play("chapter 5 \n wait 3"); }

    /// Eight sign-ins of this device's account elsewhere, which end the game's own on the service at once.
    void SignInElsewhere() {
        const CloudCredential credential = Resolve<DeviceCredential>().Get();
        for (int i = 0; i < 8; ++i)
            Resolve<CloudSdkService>().Server().SignIn({credential.Provider, credential.Secret});
    }

    IAuthenticationService& Authentication() { return Resolve<IAuthenticationService>(); }
};

TEST_F(SessionRenewalTest, AnEndedSignInIsRenewedAndTheSocialFeaturesCarryOn) {
    const std::string account = Authentication().UserId();
    ASSERT_TRUE(Authentication().IsAuthenticated().Value());

    SignInElsewhere();
    // The social document's listener hears the end first; the profile's calls go out on the new sign-in.
    Play("wait 1 \n tap profileBadge \n until renameButton \n expect Profile");
    EXPECT_TRUE(Authentication().IsAuthenticated().Value());
    EXPECT_EQ(Authentication().UserId(), account);
    EXPECT_TRUE(Resolve<ISocialModel>().Data().Value()->IsInitialized);
}

TEST_F(SessionRenewalTest, ACallThatMeetsTheEndIsSentAgainOnTheNewSignIn) {
    const std::string account = Authentication().UserId();
    SignInElsewhere();
    // Sent with the ended token, before anything has heard of the end.
    Task<BackendResult<PlayerProfileResponse>> call =
        Resolve<IBackendService>().GetProfile({account}, CancellationToken());
    WaitUntil([&] { return call.IsCompleted(); }, "the answer");
    ASSERT_TRUE(call.Result().Success()) << call.Result().ErrorMessage;
    EXPECT_EQ(call.Result().Data.UserId, account);
    EXPECT_TRUE(Authentication().IsAuthenticated().Value());
}

// A read or a write of the cloud save that meets the end is answered on the new sign-in, as a call is: neither fails
// to its caller, so a save under way neither stops nor leaves the account's copy behind.
TEST_F(SessionRenewalTest, ACloudSaveReadOrWriteThatMeetsTheEndIsAnsweredOnTheNewSignIn) {
    ICloudSaveService& cloudSave = Resolve<ICloudSaveService>();
    const auto updated = [&] {
        Task<std::optional<CloudSaveMetadataDto>> read = cloudSave.RetrieveCloudSaveMetadata(CancellationToken());
        WaitUntil([&] { return read.IsCompleted(); }, "the cloud's savegame");
        EXPECT_TRUE(read.Result()) << "the account's cloud save";
        return read.Result() ? read.Result()->UpdatedUtc : DateTimeOffset();
    };
    const auto before = updated();
    SignInElsewhere();
    EXPECT_EQ(updated(), before);

    Play("give Gems 500 \n wait 1");
    SignInElsewhere();
    Task<bool> write = cloudSave.UpdateCloudSave();
    WaitUntil([&] { return write.IsCompleted(); }, "the write");
    EXPECT_TRUE(write.Result());
    EXPECT_GT(updated(), before);
    EXPECT_TRUE(Authentication().IsAuthenticated().Value());
}

// The end stops every listener of the account at once; each comes back on the new sign-in, down to the guild's chat,
// which follows the guild, which follows the social document.
// The end stops every listener of the account at once; each comes back on the new sign-in, down to the guild's chat,
// which follows the guild, which follows the social document. A message sent while the game signs in again goes out on
// the new sign-in.
TEST_F(SessionRenewalTest, TheListenersThatTheEndStoppedComeBack) {
    Play("found-guild Wolves");
    const auto& chat = Resolve<IGuildChatModel>().Documents();
    WaitUntil([&] { return chat.Value()->Count() == 1; }, "the guild's chat");
    SignInElsewhere();
    WaitUntil([this] { return !Resolve<ICloudSdkService>().SignIn()->CurrentUser(); }, "the end of the sign-in");
    Task<BackendResult<>> sent = Resolve<IGuildModel>().SendGuildMessage("still here", GuildChatMessageType::Text, {});
    WaitUntil([&] { return sent.IsCompleted(); }, "the message");
    EXPECT_TRUE(sent.Result().Success()) << sent.Result().ErrorMessage;
    WaitUntil([&] { return chat.Value()->Count() == 2; }, "the new message in the chat");
    EXPECT_EQ(chat.Value()->GetItem(1).second.Message, "still here");
    EXPECT_TRUE(Resolve<IGuildModel>().CurrentGuild().Value().GuildInfo);
}

// A game that held its token across the service's upgrade holds one of the earlier kind, random bytes alone, which
// names nobody now though the store still keeps it for the account: the game is refused once, signs in again as after
// a lapse, and loses nothing.
TEST_F(SessionRenewalTest, ATokenOfTheEarlierKindIsRefusedOnceAndTheGameSignsInAgain) {
    CloudSdkService& cloud = Resolve<CloudSdkService>();
    ICloudSaveService& cloudSave = Resolve<ICloudSaveService>();
    const auto metadata = [&] {
        Task<std::optional<CloudSaveMetadataDto>> read = cloudSave.RetrieveCloudSaveMetadata(CancellationToken());
        WaitUntil([&] { return read.IsCompleted(); }, "the cloud's savegame");
        EXPECT_TRUE(read.Result()) << "the account's cloud save";
        return read.Result().value_or(CloudSaveMetadataDto{});
    };
    const std::string account = Authentication().UserId();
    const CloudSaveMetadataDto before = metadata();
    const std::string earlier(64, 'e');
    cloud.Store().Write(
        [&](IStoreTransaction& transaction) { transaction.AddToken(ToHex(Sha256("token\n" + earlier)), account, 0); });
    cloud.Session().SetUser(cloud.Session().User(), earlier);

    const CloudSaveMetadataDto after = metadata();
    EXPECT_NE(cloud.Session().Token(), earlier) << "signed in again";
    EXPECT_EQ(Authentication().UserId(), account);
    EXPECT_TRUE(Authentication().IsAuthenticated().Value());
    EXPECT_EQ(after.UpdatedUtc, before.UpdatedUtc);
    EXPECT_EQ(after.SavegameId, before.SavegameId);
    Play("give Gems 500 \n wait 1");
    Task<bool> write = cloudSave.UpdateCloudSave();
    WaitUntil([&] { return write.IsCompleted(); }, "the write");
    EXPECT_TRUE(write.Result());
    EXPECT_GT(metadata().UpdatedUtc, before.UpdatedUtc);
}

TEST_F(SessionRenewalTest, ALogoutWhileTheGameSignsInAgainStands) {
    SignInElsewhere();
    // The listeners hear the end and the client lets its user go; the new sign-in is under way.
    WaitUntil([this] { return !Resolve<ICloudSdkService>().SignIn()->CurrentUser(); }, "the end of the sign-in");
    Authentication().Logout();
    Wait(2);
    EXPECT_FALSE(Authentication().IsAuthenticated().Value());
    EXPECT_FALSE(Resolve<ICloudSdkService>().SignIn()->CurrentUser());
    Play("tap settingsButton \n expect Cloud save: Disabled");
}

TEST_F(SessionRenewalTest, AfterALogoutACallIsRefusedAndSignsNobodyIn) {
    const std::string account = Authentication().UserId();
    Authentication().Logout();
    Task<BackendResult<PlayerProfileResponse>> call =
        Resolve<IBackendService>().GetProfile({account}, CancellationToken());
    WaitUntil([&] { return call.IsCompleted(); }, "the answer");
    Wait(1);
    EXPECT_EQ(call.Result().ErrorCode, static_cast<int>(CallableStatusCode::Unauthenticated));
    EXPECT_FALSE(Authentication().IsAuthenticated().Value());
    // A call without a sign-in is its caller's fault, and stays one.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Unauthenticated")));
}

} // namespace
} // namespace brackwold
