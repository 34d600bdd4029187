#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <string>
#include <vector>

namespace brackwold {
namespace {

/// The address of a venue whose players all reach the node through one gateway.
constexpr std::string_view Venue = "203.0.113.9";

/// Stands where the node's connections are: every sign-in comes from the venue's address, as the node counts them. It
/// counts the sign-ins that reach it.
class FromTheVenue final : public ForwardingEndpoint {
public:
    explicit FromTheVenue(IBackendEndpoint& service) : ForwardingEndpoint(service) {}

    SignInAnswer SignIn(const SignInRequest& request) override {
        ++SignIns;
        SignInRequest fromVenue = request;
        fromVenue.Address = Venue;
        return Service().SignIn(fromVenue);
    }

    std::atomic<int> SignIns = 0;
};

/// Sixty players of the venue have launched the game for the first time within the hour, the node's bound for one
/// address, the first of them half a minute short of an hour before the game starts: this is the sixty-first.
class SharedAddressTest : public ServerNodeGameTest {
protected:
    SharedAddressTest()
        : ServerNodeGameTest({.Name = "shared-address", .Front = [this](IBackendEndpoint& service) {
                                  for (int player = 0; player < ServiceLimits{}.SignUpsPerAddressPerHour; ++player)
                                      service.SignIn({.Provider = "device",
                                                      .Secret = fmt::format("{:02}{}", player, std::string(40, 'p')),
                                                      .Address = std::string(Venue)});
                                  // The node itself is made; the game, which signs in as it starts, comes next.
                                  MoveClock(TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(30));
                                  return std::make_unique<FromTheVenue>(service);
                              }}) {}

    FromTheVenue& Front() const { return FrontAs<FromTheVenue>(); }
};

// The game plays on offline and says so, the log holds a warning and no error, and the game signs in by itself once
// the time that the node gave has passed, not before, even when the player comes back to it meanwhile.
TEST_F(SharedAddressTest, ANewDevicePastTheAddressBoundIsToldAndSignsInOnceTheNodeTakesIt) {
    Play("chapter 5");
    WaitForTheNode([&] { return Front().SignIns == 1; }, "the game's own sign-in", 60);
    WaitForTheNode([&] { return Shows("Online play is not available for now"); }, "the notice");
    EXPECT_FALSE(IsSignedIn());
    // Told once, with the node's time.
    std::vector<std::string> told;
    std::ranges::copy_if(TakeWarnings(), std::back_inserter(told),
                         [](const std::string& line) { return line.starts_with("[CloudAuthService]"); });
    ASSERT_EQ(told.size(), 1U) << fmt::format("{}", fmt::join(told, "\n"));
    constexpr std::string_view Asked = "takes it again in ";
    const std::size_t at = told[0].find(Asked);
    ASSERT_NE(at, std::string::npos) << told[0];
    const int seconds = std::stoi(told[0].substr(at + Asked.size()));
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 30);

    Play("background \n wait 1 \n foreground");
    WaitWithTheNode(std::min(10.0F, static_cast<float>(seconds) / 2));
    EXPECT_EQ(Front().SignIns, 1) << "asked again before the node's time";
    EXPECT_FALSE(IsSignedIn());
    MoveClock(TimeSpan::FromSeconds(seconds));
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in once the node takes it", 1.3F * seconds + 10);
    EXPECT_EQ(Front().SignIns, 2);
    Play("tap settingsButton \n expect Cloud save: Enabled");
}

} // namespace
} // namespace brackwold
