#include "backend/token_seal.h"
#include "game/online/cloud/device_credential.h"
#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// Stands in front of the node as a proxy that gives every request but the sign-ins a token of the right form that no
/// node made: the node refuses every token that it gives. Or it does so to every other request, as a balancer does in
/// front of two nodes whose keys differ, which takes a token now and refuses it next. It can refuse the sign-ins as
/// well, with a Retry-After, as a node that bounds how often one device signs in. It counts the sign-ins and the other
/// requests that reach it.
class ForeignTokens final : public ForwardingEndpoint {
public:
    explicit ForeignTokens(IBackendEndpoint& service) : ForwardingEndpoint(service) {}

    std::atomic<bool> IsSwapping = true;
    std::atomic<bool> SwapsEveryOther = false;
    /// The Retry-After of a refused sign-in; none are refused while 0.
    std::atomic<int> RefusesSignInsFor = 0;
    std::atomic<int> SignIns = 0;
    std::atomic<int> Requests = 0;

    /// Ends the game's sign-in on the node, as eight sign-ins of its account on other launches do. Not counted.
    void SignInElsewhere(const CloudCredential& credential) {
        for (int i = 0; i < 8; ++i)
            Service().SignIn({credential.Provider, credential.Secret});
    }

    SignInAnswer SignIn(const SignInRequest& request) override {
        ++SignIns;
        if (const int seconds = RefusesSignInsFor)
            throw FunctionsError::Limited(seconds * 1000LL);
        return Service().SignIn(request);
    }
    SignInAnswer Link(std::string_view token, const SignInRequest& request) override {
        ++Requests;
        return Service().Link(Swap(token), request);
    }
    SignInAnswer Unlink(std::string_view token, std::string_view provider) override {
        ++Requests;
        return Service().Unlink(Swap(token), provider);
    }
    std::optional<SignInAnswer> Reload(std::string_view token) override {
        ++Requests;
        return Service().Reload(Swap(token));
    }
    void SignOut(std::string_view token) override {
        ++Requests;
        Service().SignOut(Swap(token));
    }
    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        ++Requests;
        return Service().Call(function, request, Swap(token));
    }
    DatabaseAnswer Database(const DatabaseRequest& request, std::string_view token) override {
        ++Requests;
        return Service().Database(request, Swap(token));
    }
    std::optional<std::string> GetDocument(std::string_view path, std::string_view token) override {
        ++Requests;
        return Service().GetDocument(path, Swap(token));
    }
    ListenId Listen(const ListenTarget& target, std::string_view token, SnapshotSink sink) override {
        ++Requests;
        return Service().Listen(target, Swap(token), std::move(sink));
    }
    // The node's own checks at the head of a request, which are no requests of their own: the request that follows
    // is refused in its turn.
    std::optional<std::string> CallerAccount(std::string_view token) override {
        return Service().CallerAccount(SwapsEveryOther ? std::string(token) : Swap(token));
    }
    bool Issued(std::string_view token) override {
        return Service().Issued(SwapsEveryOther ? std::string(token) : Swap(token));
    }

private:
    std::string Swap(std::string_view token) {
        const bool swaps = IsSwapping && !token.empty() && (!SwapsEveryOther || ++_turn % 2 == 0);
        return swaps ? _foreign : std::string(token);
    }

    std::atomic<int> _turn = 0;
    const std::string _foreign = TokenSeal(std::string(64, 'f')).Seal(std::string(TokenSeal::RandomBytes, 'r'));
};

/// The game against the node behind ForeignTokens, which swaps the tokens from the game's first sign-in on.
class RefusedTokensTest : public ServerNodeGameTest {
protected:
    explicit RefusedTokensTest(bool swapsTokens = true, int refusesSignInsFor = 0, bool everyOther = false)
        : ServerNodeGameTest({.Name = "refused-tokens", .Front = [=](IBackendEndpoint& service) {
                                  auto front = std::make_unique<ForeignTokens>(service);
                                  front->IsSwapping = swapsTokens;
                                  front->SwapsEveryOther = everyOther;
                                  front->RefusesSignInsFor = refusesSignInsFor;
                                  return front;
                              }}) {}

    ForeignTokens& Front() const { return FrontAs<ForeignTokens>(); }

    /// The game's seconds, or fewer once the sign-ins pass the count.
    void PlayOn(float seconds, int signIns) {
        for (float played = 0; played < seconds && Front().SignIns <= signIns; played += 0.5F)
            Wait(0.5F);
    }

    /// The warnings of the sign-in since the last call that say that it holds a sign-in back.
    long HeldBackWarnings() {
        const std::vector<std::string> warnings = TakeWarnings();
        return std::ranges::count_if(warnings, [](const std::string& line) {
            return line.find("refused the token of a new sign-in") != std::string::npos;
        });
    }
};

// The node refuses every token that it gives, for a minute of the game's: the game signs in a few times, each after a
// longer pause, not hundreds, and plays on offline meanwhile, told once. Once the node takes its tokens again, it signs
// in by itself and stays in; a sign-in that held ends the run, so a session that then ends on the node is renewed at
// once, with one sign-in, as any other.
TEST_F(RefusedTokensTest, ANodeThatRefusesItsOwnTokensMeetsAFewSignInsAndTheGameComesBackOnceItTakesThem) {
    Play("chapter 5");
    WaitForTheNode([&] { return Front().SignIns >= 1; }, "the game's own sign-in", 60);
    PlayOn(60, 12);
    const int signIns = Front().SignIns;
    EXPECT_GE(signIns, 3) << "the game stopped signing in again";
    EXPECT_LE(signIns, 8);
    EXPECT_LE(Front().Requests, 12 * signIns) << "requests sent again on the same refusal";
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(HeldBackWarnings(), 1);

    Front().IsSwapping = false;
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in once the node takes the tokens", 400);
    WaitWithTheNode(2);
    const int taken = Front().SignIns;
    Wait(40);
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(Front().SignIns, taken);

    Front().SignInElsewhere(Resolve<DeviceCredential>().Get());
    WaitForTheNode([&] { return Front().SignIns > taken && IsSignedIn(); }, "the sign-in again", 10);
    WaitWithTheNode(2);
    EXPECT_EQ(Front().SignIns, taken + 1);
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(HeldBackWarnings(), 0);
}

/// Every other request of the game's carries the foreign token, as behind a balancer in front of two nodes.
class TakenAndRefusedTest : public RefusedTokensTest {
protected:
    TakenAndRefusedTest() : RefusedTokensTest(true, 0, true) {}
};

// Behind the balancer a token is taken and then refused: two such ends in a row are renewed at once, as sessions
// ended elsewhere, and the sign-ins after them wait as above.
TEST_F(TakenAndRefusedTest, TokensTakenAndThenRefusedMeetAFewSignIns) {
    Play("chapter 5");
    WaitForTheNode([&] { return Front().SignIns >= 1; }, "the game's own sign-in", 60);
    PlayOn(60, 12);
    EXPECT_GE(Front().SignIns, 3);
    EXPECT_LE(Front().SignIns, 10);
}

/// The node takes its tokens, but bounds how often one device signs in, and refuses the game's first sign-in so.
class BoundedSignInTest : public RefusedTokensTest {
protected:
    static constexpr int RetryAfter = 90;

    BoundedSignInTest() : RefusedTokensTest(false, RetryAfter) {}
};

// Neither the game nor the player's tap on the sign-in button sends another sign-in before the node's Retry-After has
// passed (the tap is answered at once, as the refusal was), and the game signs in by itself once it has.
TEST_F(BoundedSignInTest, ASignInRefusedWithRetryAfterIsNotSentAgainBeforeIt) {
    Play("chapter 5");
    WaitForTheNode([&] { return Front().SignIns >= 1; }, "the game's own sign-in", 60);
    Wait(20);
    ASSERT_FALSE(Shows("Online play is not available for now"));
    Play("tap settingsButton \n tap signInButton \n wait 1");
    WaitWithTheNode(1);
    EXPECT_TRUE(Shows("Online play is not available for now"));
    Play("key back");
    Wait(RetryAfter - 30);
    EXPECT_EQ(Front().SignIns, 1) << "asked again before the node's Retry-After";
    EXPECT_FALSE(IsSignedIn());

    Front().RefusesSignInsFor = 0;
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in once the node's time has passed", 60);
    EXPECT_EQ(Front().SignIns, 2);
}

} // namespace
} // namespace brackwold
