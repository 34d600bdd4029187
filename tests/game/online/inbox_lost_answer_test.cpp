#include "backend/protocol/social_messages.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "tests/backend/support/answer_lost_endpoint.h"
#include "tests/game/online/server_node.h"
#include "tests/game/online/wire_claims.h"

#include <mutex>
#include <set>

namespace brackwold {
namespace {

/// The first try of every claim of inbox messages, which the node below loses the answer to.
class FirstTriesOfClaims {
public:
    bool IsFirstTry(std::string_view function, std::string_view request) {
        const auto claim = ClaimIn(function, request);
        if (!claim)
            return false;
        const std::scoped_lock lock(_mutex);
        return _tried.insert(claim->RequestId.value_or("")).second;
    }

    int LostAnswers() const {
        const std::scoped_lock lock(_mutex);
        return static_cast<int>(_tried.size());
    }

private:
    mutable std::mutex _mutex;
    std::set<std::string> _tried;
};

/// A node that loses its answer to the first try of every claim: the claim is made and saved, and the game hears a
/// fault of the service.
class InboxLostAnswerTest : private FirstTriesOfClaims, public ServerNodeGameTest {
protected:
    InboxLostAnswerTest()
        : ServerNodeGameTest({.Name = "lost-answer", .Front = [this](IBackendEndpoint& service) {
                                  return std::make_unique<AnswerLostEndpoint>(
                                      service, [this](std::string_view function, std::string_view request) {
                                          return IsFirstTry(function, request);
                                      });
                              }}) {}

    using FirstTriesOfClaims::LostAnswers;
    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
};

// The service pays and marks a claim, and its answer never reaches the game. The social document then shows the claim
// done; the game sends it again with its request id, and the service's answer to that pays the items, once: a claim
// that the player tapped, and one that the game makes by itself.
TEST_F(InboxLostAnswerTest, AClaimWhoseAnswerWasLostPaysItsItemsOnce) {
    Play("chapter 5");
    WaitForTheNode([&] { return IsSignedIn(); }, "the sign-in");
    WaitWithTheNode(3);
    const std::int64_t before = Gems();
    Post(fmt::format(R"({{"type":200,"headline":"A gift from us","items":[{{"Id":29,"Amount":50}}],)"
                     R"("expirationTimestamp":{}}})",
                     Tomorrow()),
         Environment());
    WaitForTheNode([&] { return Find("inboxButton/notification") != nullptr; }, "the inbox's notification");
    Play("tap inboxButton \n tap A gift from us");
    WaitForTheNode([&] { return Find("claimButton") != nullptr; }, "the message's claim button");
    Tap("claimButton");
    WaitForTheNode([&] { return Gems() != before; }, "the gems of the claim");
    WaitWithTheNode(5);
    EXPECT_EQ(Gems(), before + 50);
    EXPECT_EQ(LostAnswers(), 1);

    Post(R"({"type":100,"items":[{"Id":29,"Amount":7}]})", Environment(), Resolve<IAuthenticationService>().UserId());
    WaitForTheNode([&] { return Gems() != before + 50; }, "the gems that the game collects by itself");
    WaitWithTheNode(5);
    EXPECT_EQ(Gems(), before + 57);
    EXPECT_EQ(LostAnswers(), 2);
    // The first tries' faults, which the game reports as the service's.
    for (const std::string& error : TakeErrors())
        EXPECT_NE(error.find("social-claimMessageContent"), std::string::npos) << error;
}

} // namespace
} // namespace brackwold
