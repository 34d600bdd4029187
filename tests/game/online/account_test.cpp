/*
 * Runs the real sign-in service against a fake backend and checks what a device sign-in leaves
 * behind in files, preferences and accounts. The fixture builds a child container in which only
 * the cloud SDK is replaced, and a test can rebuild that container to imitate a new launch. The
 * backend and the data folder outlive the rebuild, so a second sign-in has to find the first one's
 * account. A separate table test covers the state function, which needs no fixture.
 */
#include "base/files/i_file_system.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/auth/cloud_authentication_service.h"
#include "game/online/auth/device_authenticator.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/fake_cloud.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using enum AuthenticationType;
using enum AuthenticationStateType;

class AccountTest : public GameTest {
protected:
    AccountTest() { Start(); }
    ~AccountTest() override {
        _scope->Dispose();
        Step();
    }

    /// A new start of the sign-in, over the same data folder and backend, with the game's model and providers.
    void Start() {
        // The first call comes from the constructor, when there is no scope yet to dispose.
        if (_scope)
            _scope->Dispose();
        _scope = std::make_unique<Container>(&RootScopeOf(InnermostScope()));
        _scope->Replace<ICloudSdkService>(_cloud);
        _scope->BindInterfacesAsSingleTo<CloudAuthenticationService, IAuthenticationService>();
        // Points into the scope, so a pointer taken before another Start() must not be used after
        // it.
        _service = &_scope->Resolve<CloudAuthenticationService>();
        _service->Initialize();
    }

    // Nothing awaits the task: the tests read the outcome after a single step, so the sign-in has
    // to finish within it.
    void Login() {
        _service->Login(Editor).Forget();
        Step();
    }

    // Declared before the scope that refers to it, and therefore destroyed after it.
    FakeCloud _cloud;
    std::unique_ptr<Container> _scope;
    CloudAuthenticationService* _service = nullptr;
};

TEST_F(AccountTest, TheDeviceAccountIsMadeOnceAndOpensTheSameAccountAgain) {
    EXPECT_EQ(_service->AuthenticationState().Value(), NotLogged);
    Login();
    const std::optional<std::string> secret = Files().Read(DeviceAuthenticator::SecretPath);
    ASSERT_TRUE(secret);
    EXPECT_THAT(*secret, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_TRUE(_service->IsAuthenticated().Value());
    EXPECT_EQ(_service->AuthenticationState().Value(), Logged);
    auto& preferences = Resolve<IPreferencesManager>();
    // The type is stored as its integer, so renumbering the enumerators would change the meaning
    // of preferences already saved.
    EXPECT_EQ(preferences.SignInState(), static_cast<int>(Editor));
    EXPECT_EQ(preferences.BackendUserId(), "user1");
    EXPECT_TRUE(_scope->Resolve<DeviceAuthenticator>().IsLinked().Value());

    _service->Logout();
    EXPECT_EQ(preferences.SignInState(), static_cast<int>(SignedOut));
    // Logging out changes the stored type but keeps the user id.
    EXPECT_EQ(_service->UserId(), "user1");
    EXPECT_EQ(_service->AuthenticationState().Value(), NotLogged);

    Start();
    Login();
    EXPECT_EQ(_service->UserId(), "user1");
    EXPECT_EQ(Files().Read(DeviceAuthenticator::SecretPath), secret);
    EXPECT_EQ(_cloud.Accounts.size(), 1u);
}

TEST_F(AccountTest, ADamagedSecretIsKeptAndSignsNobodyIn) {
    Files().Write(DeviceAuthenticator::SecretPath, "not a secret");
    Login();
    EXPECT_FALSE(_service->IsAuthenticated().Value());
    EXPECT_TRUE(_cloud.Accounts.empty());
    EXPECT_EQ(Files().Read(DeviceAuthenticator::SecretPath), "not a secret");
    // Exactly two errors, in this order.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged"), testing::HasSubstr("null")));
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
    // 9 matches no type, and StateFor throws instead of falling back to a state.
    EXPECT_THROW(CloudAuthenticationService::StateFor(static_cast<AuthenticationType>(9), true, true),
                 std::out_of_range);
}

} // namespace
} // namespace brackwold
