#include "backend/protocol/backend_functions.h"
#include "game/online/backend/i_backend_service.h"
#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace brackwold {
namespace {

/// Stands in front of the node and, once told to, answers the server's settings only after two seconds, as a node on a
/// loaded machine whose disk is slow to write does.
class SlowSettings final : public ForwardingEndpoint {
public:
    using ForwardingEndpoint::ForwardingEndpoint;

    void BeSlow() { _isSlow = true; }

    std::string Call(std::string_view function, std::string_view request, std::string_view token) override {
        if (_isSlow && function == BackendFunctions::RetrieveServerSettings)
            std::this_thread::sleep_for(std::chrono::seconds(2));
        return Service().Call(function, request, token);
    }

private:
    std::atomic<bool> _isSlow = false;
};

class SlowAnswersTest : public ServerNodeGameTest {
protected:
    SlowAnswersTest()
        : ServerNodeGameTest({.Name = "slow-answers", .Front = [](IBackendEndpoint& service) {
                                  return std::make_unique<SlowSettings>(service);
                              }}) {}
};

// A long wait for the node runs the game's seconds many to one of the wall's, but not while a request is on its way:
// the game's time-out then counts as a player's does, and an answer that takes two seconds is heard.
TEST_F(SlowAnswersTest, AnAnswerWithinTheGamesPatienceIsHeardHoweverLongTheWait) {
    WaitForTheSignIn();
    FrontAs<SlowSettings>().BeSlow();
    const auto answer = Resolve<IBackendService>().GetServerSettings(CancellationToken());
    WaitForTheNode([&] { return answer.IsCompleted(); }, "the answer", 120);
    EXPECT_TRUE(answer.Result().Success()) << answer.Result().ErrorMessage;
}

} // namespace
} // namespace brackwold
