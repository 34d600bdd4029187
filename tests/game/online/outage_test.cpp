#include "game/app/platform/i_network_connection_provider.h"
#include "game/online/auth/i_authentication_service.h"
#include "tests/game/online/server_node.h"

namespace brackwold {
namespace {

class OutageTest : public ServerNodeGameTest {
protected:
    OutageTest() : ServerNodeGameTest({.Name = "outage"}) {}
};

// A server that cannot be reached is a condition of the network, not a fault: the game plays through it with the
// online panels open, and is back online when the server is, all without an error in its log.
TEST_F(OutageTest, ThePlayerPlaysThroughAnOutageOfTheServer) {
    Play("chapter 21 \n restart");
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in");
    CloseOfferPopup();
    Down();
    for (const char* panel : {"leaderboardButton", "guildButton", "inboxButton", "settingsButton"}) {
        Tap(panel);
        Wait(20);
        Play("key back \n wait 2");
    }
    Up();
    Tap("leaderboardButton");
    WaitForTheNode([&] { return Shows("Resets in"); }, "the leaderboard");
    EXPECT_TRUE(IsSignedIn());
}

// With the server out of reach the settings say so, and offer no sign-in that could not work; once a request gets
// through again, as the game's own question whether the node lives does, they say that the cloud save is on.
TEST_F(OutageTest, TheSettingsSayThatThereIsNoConnection) {
    Play("chapter 5 \n restart");
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in");
    CloseOfferPopup();
    Down();
    Tap("inboxButton");
    WaitWithTheNode(20);
    Play("key back \n wait 1 \n tap settingsButton \n wait 1 \n expect Cloud save: Paused, no connection");
    EXPECT_FALSE(Resolve<INetworkConnectionProvider>().IsConnected().Value());
    Up();
    WaitForTheNode([&] { return Shows("Cloud save: Enabled"); }, "the connection");
    EXPECT_TRUE(Resolve<INetworkConnectionProvider>().IsConnected().Value());
}

// A player who signed out in the settings stays out, whatever the server does meanwhile and across a launch.
TEST_F(OutageTest, ThePlayersOwnSignOutIsKept) {
    Play("chapter 5 \n restart");
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in");
    CloseOfferPopup();
    Play("tap settingsButton \n tap logoutButton \n expect Cloud save: Disabled \n wait 1 \n key back");
    Down();
    Restart();
    Play("wait 20");
    Up();
    Play("wait 180 \n background \n wait 1 \n foreground");
    WaitWithTheNode(5);
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Resolve<IAuthenticationService>().AuthenticationState().Value(), AuthenticationStateType::NotLogged);
}

} // namespace
} // namespace brackwold
