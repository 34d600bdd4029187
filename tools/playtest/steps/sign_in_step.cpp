#include "game/online/auth/i_authentication_service.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// Seconds for the calls that a sign-in makes (the social document, the inbox, the events' groups) to be answered.
constexpr float AnsweredSeconds = 3;

/// The online features start from the device's own sign-in, which comes a few frames after a launch.
void SignedIn(Harness& game, CommandLine&) {
    const auto& authentication = game.Resolve<IAuthenticationService>();
    game.WaitUntil([&] { return authentication.IsAuthenticated().Value(); }, "the device to sign in");
    game.Wait(AnsweredSeconds);
}

const Registered<ScriptStep>
    Step({"signed-in", "", "waits until the device has signed in and the calls of its sign-in are answered", SignedIn});

} // namespace
} // namespace brackwold
