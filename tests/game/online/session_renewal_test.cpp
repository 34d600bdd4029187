#include "backend/backend_server.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/cloud/device_credential.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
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

TEST_F(SessionRenewalTest, ACloudSaveThatMeetsTheEndIsWrittenOnTheNewSignIn) {
    ICloudSaveService& cloudSave = Resolve<ICloudSaveService>();
    const auto updated = [&] {
        Task<std::optional<CloudSaveMetadataDto>> read = cloudSave.RetrieveCloudSaveMetadata(CancellationToken());
        WaitUntil([&] { return read.IsCompleted(); }, "the cloud's savegame");
        return read.Result() ? read.Result()->UpdatedUtc : DateTimeOffset();
    };
    const auto before = updated();
    SignInElsewhere();
    Task<bool> write = cloudSave.UpdateCloudSave();
    WaitUntil([&] { return write.IsCompleted(); }, "the write");
    // Refused, and nothing to report: the new sign-in saves again.
    EXPECT_FALSE(write.Result());
    Play("give Gems 500 \n wait 8");
    EXPECT_GT(updated(), before);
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
