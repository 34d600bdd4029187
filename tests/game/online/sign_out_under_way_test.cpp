#include "backend/protocol/backend_functions.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// Holds each call of one function until the sign-in that made it has ended on the node, as a slow network does to a
/// call that the player's sign-out, sent after it, overtakes. Everything else passes through.
class SignOutFirst final : public ForwardingEndpoint {
public:
    SignOutFirst(IBackendEndpoint& service, std::string function)
        : ForwardingEndpoint(service), _function(std::move(function)) {}

    bool IsHolding() const {
        const std::scoped_lock lock(_mutex);
        return _holding > 0;
    }

    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        if (function == _function) {
            std::unique_lock lock(_mutex);
            ++_holding;
            // Bounded, so that the node can always stop.
            _signedOut.wait_for(lock, std::chrono::seconds(60), [&] { return _ended.contains(token); });
            --_holding;
        }
        return Service().Call(function, request, token);
    }
    void SignOut(std::string_view token) override {
        Service().SignOut(token);
        const std::scoped_lock lock(_mutex);
        _ended.emplace(token);
        _signedOut.notify_all();
    }

private:
    const std::string _function;
    mutable std::mutex _mutex;
    std::condition_variable _signedOut;
    int _holding = 0;
    std::set<std::string, std::less<>> _ended;
};

class SignOutUnderWayTest : public ServerNodeGameTest {
protected:
    SignOutUnderWayTest()
        : ServerNodeGameTest({.Name = "sign-out-under-way", .Front = [](IBackendEndpoint& service) {
                                  return std::make_unique<SignOutFirst>(service, BackendFunctions::GetUserProfileFunc);
                              }}) {}

    SignOutFirst& Node() const { return FrontAs<SignOutFirst>(); }
};

// The player signs out while a call is on its way: the node refuses it, as the sign-in that sent it has ended. That is
// the answer to the player's own step and no fault of the game's, so nothing is logged as one, and the refusal signs
// nobody back in.
TEST_F(SignOutUnderWayTest, ACallThatTheSignOutOvertakesIsRefusedQuietly) {
    Play("chapter 5 \n wait 3");
    WaitForTheSignIn();
    const std::string account = Resolve<IAuthenticationService>().UserId();
    Task<BackendResult<PlayerProfileResponse>> call =
        Resolve<IBackendService>().GetProfile({account}, CancellationToken());
    WaitForTheNode([&] { return Node().IsHolding(); }, "the call on the node");
    Play("tap settingsButton \n tap logoutButton \n expect Cloud save: Disabled");
    WaitForTheNode([&] { return call.IsCompleted(); }, "the answer");
    EXPECT_EQ(call.Result().ErrorCode, static_cast<int>(CallableStatusCode::Unauthenticated));
    EXPECT_FALSE(IsSignedIn());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace brackwold
