#include "backend/protocol/social_document.h"
#include "game/online/social/i_social_model.h"
#include "tests/backend/support/forwarding_endpoint.h"
#include "tests/game/online/server_node.h"

#include <atomic>
#include <stdexcept>

namespace brackwold {
namespace {

/// A node that fails the first reads of players' social documents, as one going down just as a player signs in.
class FailingSocialReads final : public ForwardingEndpoint {
public:
    static constexpr int Failures = 2;

    explicit FailingSocialReads(IBackendEndpoint& service) : ForwardingEndpoint(service) {}

    std::optional<std::string> GetDocument(std::string_view path, std::string_view token) override {
        if (path.find("-social/") != std::string_view::npos && _failed.fetch_add(1) < Failures)
            throw std::runtime_error("the node is going down");
        return ForwardingEndpoint::GetDocument(path, token);
    }

private:
    std::atomic<int> _failed = 0;
};

class SocialDocumentReadTest : public ServerNodeGameTest {
protected:
    SocialDocumentReadTest()
        : ServerNodeGameTest({.Name = "social-reads", .Front = [](IBackendEndpoint& service) {
                                  return std::make_unique<FailingSocialReads>(service);
                              }}) {}
};

// The sign-in goes through while the player's document cannot be read. The game reads it again while he stays signed
// in, and his boards open without a restart; before, the board's button flashed the sign-in prompt until the next
// launch.
TEST_F(SocialDocumentReadTest, AFailedReadOfThePlayersDocumentIsTriedAgain) {
    Play("chapter 21 \n restart");
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in");
    CloseOfferPopup();
    const auto& social = Resolve<ISocialModel>().Data();
    WaitForTheNode([&] { return social.Value()->IsInitialized; }, "the player's document", 120);
    Tap("leaderboardButton");
    WaitForTheNode([&] { return Shows("Resets in"); }, "the leaderboard");
}

} // namespace
} // namespace brackwold
