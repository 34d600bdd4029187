#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/i_inbox_model.h"
#include "tests/game/online/server_node.h"
#include "tests/game/online/sign_in_gate.h"

#include <algorithm>

namespace brackwold {
namespace {

/// The server is down when the game starts, as on a train between stations, and a gate stands in front of its sign-in.
class ReconnectTest : public ServerNodeGameTest {
protected:
    ReconnectTest()
        : ServerNodeGameTest({.Name = "reconnect",
                              .Front = [](IBackendEndpoint& service) { return std::make_unique<SignInGate>(service); },
                              .IsUp = false}) {}

    /// A sign-in that the gate still held would keep the node from stopping until the gate gave up.
    ~ReconnectTest() override { Gate().Release(); }

    SignInGate& Gate() const { return FrontAs<SignInGate>(); }
    IAuthenticationService& Authentication() const { return Resolve<IAuthenticationService>(); }
};

// Without a restart or a tap: the game keeps trying in the background, and once it is in, the features that wait for
// the sign-in start as after a launch with the server up. The outage is told once, however often the game tries.
TEST_F(ReconnectTest, TheGameSignsInByItselfOnceTheServerIsBack) {
    Play("chapter 5 \n wait 200");
    ASSERT_FALSE(IsSignedIn());
    Play("tap settingsButton \n expect Cloud save: Paused, no connection \n wait 1 \n key back");
    Post(fmt::format(R"({{"type":200,"headline":"Welcome back","expirationTimestamp":{}}})", Tomorrow()),
         Environment());
    const auto& serverTime = Resolve<IServerTimeProvider>().LastReceivedTime();
    const DateTimeOffset before = serverTime.Value();
    Up();
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in", 180);
    // The server's settings, which hold its clock and the league's dates.
    WaitForTheNode([&] { return serverTime.Value() != before; }, "the server's time", 600);
    EXPECT_EQ(Authentication().AuthenticationState().Value(), AuthenticationStateType::Logged);
    const auto& inbox = Resolve<IInboxModel>().Messages();
    WaitForTheNode(
        [&] {
            return inbox.Value() && std::ranges::any_of(*inbox.Value(), [](const InboxEntry& entry) {
                       return entry.Message.Headline == "Welcome back";
                   });
        },
        "the message in the inbox", 600);
    // And the savegame goes to the account's cloud save.
    std::optional<CloudSaveMetadataDto> saved;
    for (int tries = 0; !saved && tries < 20; ++tries) {
        Task<std::optional<CloudSaveMetadataDto>> read =
            Resolve<ICloudSaveService>().RetrieveCloudSaveMetadata(CancellationToken());
        WaitForTheNode([&] { return read.IsCompleted(); }, "the cloud's savegame");
        saved = read.Result();
        Wait(5);
    }
    EXPECT_TRUE(saved) << "no cloud save";
    // The first failure and what it meant, once.
    const auto told = std::ranges::count_if(
        TakeWarnings(), [](const std::string& line) { return line.starts_with("[CloudAuthService]"); });
    EXPECT_EQ(told, 2);
}

// While the server stays down, the settings say that there is no connection and offer no sign-in that could not work;
// the game signs in by itself once the server is back.
TEST_F(ReconnectTest, TheSettingsOfferNoSignInWhileTheServerIsDown) {
    Play("chapter 5 \n wait 20 \n tap settingsButton \n expect Cloud save: Paused, no connection \n"
         "expect once you are back online \n expect-no Sign in");
    EXPECT_FALSE(IsSignedIn());
    Up();
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in", 180);
    EXPECT_TRUE(Shows("Cloud save: Enabled"));
}

// After minutes of failures the next try is far off, but a player who comes back to the game is signed in at once.
// The node refuses one more try, after which the game waits a minute and a half at least; the player comes back well
// within that, so the try that signs them in can only be the one that coming back makes.
TEST_F(ReconnectTest, ComingBackToTheGameTriesAtOnce) {
    Play("chapter 5 \n wait 240");
    ASSERT_FALSE(IsSignedIn());
    Gate().Set(SignInGate::Mode::Refusing);
    Up();
    WaitForTheNode([&] { return Gate().SignIns() == 1; }, "a try of the game's own", 200);
    // The refusal reaches the game, which then begins its wait.
    WaitForTheNode([&] { return !Authentication().IsSigningInByItself().Value(); }, "the game's wait");
    Gate().Set(SignInGate::Mode::Open);
    Play("background \n wait 1 \n foreground");
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in", 30);
    EXPECT_EQ(Gate().SignIns(), 2);
}

// The game tries by itself while the player signs in and out by hand; its try, answered late, does not sign them
// back in, and its sign-in ends on the server too.
TEST_F(ReconnectTest, ASignOutOvertakesTheGamesOwnTry) {
    Play("chapter 5 \n wait 20");
    Gate().Set(SignInGate::Mode::HoldingNext);
    Up();
    WaitForTheNode([&] { return Gate().IsHolding(); }, "a try of the game's own", 60);
    Play("tap settingsButton \n tap signInButton");
    WaitForTheNode([&] { return Shows("Cloud save: Enabled"); }, "the player's sign-in");
    Play("tap logoutButton \n expect Cloud save: Disabled");
    Gate().Release();
    WaitForTheNode([&] { return Gate().HeldSignInAnswered(); }, "the answer to the game's own try");
    ASSERT_FALSE(Gate().HeldTooLong()) << "the player's steps took longer than the gate holds a sign-in";
    // The game ends the sign-in that it hears of once it has dropped it.
    WaitForTheNode([&] { return Gate().HeldSignInEnded(); }, "the end of the game's own sign-in on the node");
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Authentication().AuthenticationState().Value(), AuthenticationStateType::NotLogged);
    EXPECT_TRUE(Shows("Cloud save: Disabled"));
}

} // namespace
} // namespace brackwold
