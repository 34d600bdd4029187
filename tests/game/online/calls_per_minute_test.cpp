#include "game/app/links/i_deep_link_service.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/online/guilds/i_guild_model.h"
#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// Another device of the player's account, which spends the account's calls of the minute when the test asks: the
/// game's next call then meets the node's own bound, with the wait that the node gives.
class OtherDevice final : public ForwardingEndpoint {
public:
    explicit OtherDevice(IBackendEndpoint& service) : ForwardingEndpoint(service) {}

    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        if (SpendsTheMinute.exchange(false))
            Spend(function, request, token);
        return Service().Call(function, request, token);
    }

    std::atomic<bool> SpendsTheMinute = false;

private:
    /// The same call as the game's, until the node refuses it for the rest of the minute.
    void Spend(std::string_view function, std::string_view request, std::string_view token) {
        for (int call = 0; call <= ServiceLimits{}.CallsPerMinute; ++call) {
            try {
                Service().Call(function, request, token);
            } catch (const FunctionsError& error) {
                if (error.Code == CallableStatusCode::ResourceExhausted)
                    return;
            }
        }
    }
};

/// The player's account on a node of the shared server, signed in on the main screen with the guilds open to it.
class CallsPerMinuteTest : public ServerNodeGameTest {
protected:
    CallsPerMinuteTest()
        : ServerNodeGameTest({.Name = "calls-per-minute", .Front = [](IBackendEndpoint& service) {
                                  return std::make_unique<OtherDevice>(service);
                              }}) {
        Play("chapter 21 \n restart");
        WaitForTheSignIn();
        CloseOfferPopup();
    }

    OtherDevice& Front() const { return FrontAs<OtherDevice>(); }

    /// Waits until the game logs a warning that holds the text.
    void WaitForTheWarning(std::string_view text) {
        WaitForTheNode(
            [&] {
                return std::ranges::any_of(
                    TakeWarnings(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
            },
            text);
    }

    template <typename T>
    T Await(Task<T> task) {
        WaitForTheNode([&] { return task.IsCompleted(); }, "the answer");
        return task.Result();
    }
};

// The account's calls of the minute used up, as the player's other device can use them, are the service's answer for
// now and no fault of the game's: a warning, and the leaderboard comes with the next look once the minute is over. A
// request larger than the service takes, which no wait lets in, stays a fault.
TEST_F(CallsPerMinuteTest, ACallPastTheAccountsMinuteIsNoFaultButOneTooLargeIs) {
    IGuildModel& guilds = Resolve<IGuildModel>();
    Front().SpendsTheMinute = true;
    EXPECT_TRUE(Await(guilds.LeaderboardDtos({})).empty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Failed to retrieve guild leaderboard")));

    MoveClock(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(
        Await(Resolve<IBackendService>().RetrieveGuildLeaderboard({GuildLeaderboardType::Progression}, {})).Success());

    const auto tooLarge = Await(Resolve<IBackendService>().SearchGuild({std::string(100 << 10, 'w')}, {}));
    EXPECT_EQ(tooLarge.ErrorCode, static_cast<int>(CallableStatusCode::ResourceExhausted));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Functions Error: ResourceExhausted")));
}

// A guild's invitation opened while the node refuses the account for the minute, or cannot be reached, leaves the
// player on the guild's page to try again, and opened again once the minute has passed it goes through; so does a
// provider unlinked in an outage. Neither is the game's fault.
TEST_F(CallsPerMinuteTest, AnInvitationOrAnUnlinkThatTheServiceRefusesForNowIsNoFault) {
    auto& links = Resolve<IDeepLinkService>();
    Front().SpendsTheMinute = true;
    links.ActivateDeepLink("brk://brackwold?joinGuild#nowhere");
    WaitForTheWarning("[GuildDeepLinkModel] Failed: FunctionsErrorCode");
    EXPECT_FALSE(Front().SpendsTheMinute);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The node's clock passes the account's minute: the service itself answers, that there is no such guild.
    Play("key back \n wait 1");
    MoveClock(TimeSpan::FromMinutes(1));
    links.ActivateDeepLink("brk://brackwold?joinGuild#nowhere");
    WaitForTheNode([&] { return ShowsInSight("This guild no longer exists"); }, "the service's answer");

    Play("tap message/mainButton \n until-gone message \n key back \n wait 1");
    Down();
    links.ActivateDeepLink("brk://brackwold?joinGuild#nowhere");
    WaitForTheWarning("[GuildDeepLinkModel] Failed:");
    Play("key back \n wait 1");
    Resolve<IAuthenticationService>().Unlink(AuthenticationType::Editor).Forget();
    WaitForTheWarning("UnlinkAsync encountered an error");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Up();
}

} // namespace
} // namespace brackwold
