#include "backend/protocol/social_messages.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud/device_credential.h"
#include "game/online/inbox/i_inbox_model.h"
#include "game/online/inbox/inbox_claim_ledger.h"
#include "game/persistence/i_savegame_service.h"
#include "tests/game/online/lost_claim_answers.h"
#include "tests/game/online/server_node.h"
#include "tests/game/online/wire_claims.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brackwold {
namespace {

/// The inbox's claims, by their request ids.
std::optional<std::string> InboxClaimOf(std::string_view function, std::string_view request) {
    const auto claim = ClaimIn(function, request);
    if (!claim)
        return std::nullopt;
    return claim->RequestId.value_or("");
}

// First among the bases, so that the node's front finds it made.
class InboxClaimRestartTest : protected LostClaimAnswers, public ServerNodeGameTest {
protected:
    InboxClaimRestartTest()
        : LostClaimAnswers(InboxClaimOf), ServerNodeGameTest({.Name = "claims", .Front = Front()}) {}

    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
    std::string UserId() const { return Resolve<IAuthenticationService>().UserId(); }
    const std::vector<PendingInboxClaim>& Pending() const { return Resolve<InboxClaimLedger>().Pending(); }

    /// And a second more, for what the sign-in sets going.
    void WaitForTheSignIn() {
        ServerNodeGameTest::WaitForTheSignIn();
        Wait(1);
    }
    void WaitForTheMessage(std::string_view headline) {
        WaitForTheNode(
            [&] {
                const InboxEntries& messages = Resolve<IInboxModel>().Messages().Value();
                return std::ranges::any_of(*messages,
                                           [&](const InboxEntry& entry) { return entry.Message.Headline == headline; });
            },
            "the message");
    }
    /// The first try of a claim and its second, which the game sends once the social document shows it done: the
    /// claim has gone through for certain, and the game has heard no answer to it.
    void WaitForTheClaimAndItsResend() {
        WaitForTheNode([&] { return Claims().size() >= 2; }, "the claim and its resend");
        Wait(1);
    }
    /// The lost answers' faults, which the game reports as the service's.
    void ExpectOnlyTheLostAnswersLogged() {
        for (const std::string& error : TakeErrors())
            EXPECT_NE(error.find("social-claimMessageContent"), std::string::npos) << error;
    }
};

// The service pays and marks a claim, and the game never hears its answer: not even that of the claim sent again,
// before the game is killed. The next start sends it once more, with its request id, and the service's answer to that
// pays the items once. A claim that the player tapped, and one that the game makes by itself.
TEST_F(InboxClaimRestartTest, AClaimWhoseAnswerAKilledGameNeverHeardPaysOnceAtTheNextStart) {
    Play("chapter 5");
    WaitForTheSignIn();
    const std::int64_t before = Gems();
    const std::int64_t tomorrow = Tomorrow();
    LoseAnswers(true);
    Post(fmt::format(R"({{"type":200,"headline":"A gift from us","items":[{{"Id":29,"Amount":50}}],)"
                     R"("expirationTimestamp":{}}})",
                     tomorrow),
         Environment(), std::nullopt);
    WaitForTheMessage("A gift from us");
    Play("until inboxButton/notification \n tap inboxButton \n tap A gift from us \n until claimButton");
    // Not a step of the script, which fails on an error logged during it: the lost answer's may come that soon.
    Tap("claimButton");
    WaitForTheClaimAndItsResend();
    EXPECT_EQ(Gems(), before);
    Crash();
    LoseAnswers(false);
    WaitForTheSignIn();
    WaitForTheNode([&] { return Gems() != before; }, "the gems of the claim");
    Wait(5);
    EXPECT_EQ(Gems(), before + 50);
    const std::vector<std::string> claims = Claims();
    EXPECT_EQ(std::set(claims.begin(), claims.end()).size(), 1u) << "one request id for every try";
    EXPECT_TRUE(Pending().empty());

    const std::size_t tries = Claims().size();
    LoseAnswers(true);
    Post(R"({"type":100,"items":[{"Id":29,"Amount":7}]})", Environment(), UserId());
    WaitForTheNode([&] { return Claims().size() >= tries + 2; }, "the collection and its resend");
    Crash();
    LoseAnswers(false);
    WaitForTheSignIn();
    WaitForTheNode([&] { return Gems() != before + 50; }, "the gems that the game collects by itself");
    Restart();
    WaitForTheSignIn();
    Wait(5);
    EXPECT_EQ(Gems(), before + 57);
    EXPECT_TRUE(Pending().empty());
    ExpectOnlyTheLostAnswersLogged();
}

// A claim of one account waits in its savegame while another account is signed in, whose document shows nothing of
// it and whose service would answer it with nothing: once the first is back, it is paid.
TEST_F(InboxClaimRestartTest, AClaimWaitsForTheAccountThatMadeIt) {
    Play("chapter 5");
    WaitForTheSignIn();
    const std::string first = UserId();
    const std::int64_t before = Gems();
    LoseAnswers(true);
    Post(R"({"type":100,"items":[{"Id":29,"Amount":7}]})", Environment(), first);
    WaitForTheClaimAndItsResend();
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].UserId, first);

    // Another account on this device.
    Quit();
    const std::optional<std::string> credential = Files().Read(DeviceCredential::FileName);
    ASSERT_TRUE(credential);
    Files().Delete(DeviceCredential::FileName);
    LoseAnswers(false);
    const std::size_t tries = Claims().size();
    Launch();
    WaitForTheSignIn();
    ASSERT_NE(UserId(), first);
    // Its inbox holds messages, and not the first account's.
    Post(R"({"type":200,"headline":"Welcome"})", Environment(), UserId());
    WaitForTheMessage("Welcome");
    Wait(3);
    EXPECT_EQ(Claims().size(), tries) << "sent by another account";
    EXPECT_EQ(Pending().size(), 1u);

    Quit();
    Files().Write(DeviceCredential::FileName, *credential);
    Launch();
    WaitForTheSignIn();
    ASSERT_EQ(UserId(), first);
    WaitForTheNode([&] { return Gems() != before; }, "the gems of the claim");
    Wait(5);
    EXPECT_EQ(Gems(), before + 7);
    EXPECT_TRUE(Pending().empty());
    ExpectOnlyTheLostAnswersLogged();
}

// A claim that went through and whose answer was lost waits in the savegame, which a cloud save then replaces: the
// claim goes over to the adopted savegame, which is paid once the scene has reloaded on it.
TEST_F(InboxClaimRestartTest, AClaimThatWaitsGoesOverToASavegameAdoptedInPlaceOfItsOwn) {
    Play("chapter 5");
    WaitForTheSignIn();
    const std::string cloud = Resolve<ISavegameService>().CreateSavegameJsonString(false);
    const std::int64_t before = Gems();
    LoseAnswers(true);
    Post(R"({"type":100,"items":[{"Id":29,"Amount":7}]})", Environment(), UserId());
    WaitForTheClaimAndItsResend();
    ASSERT_EQ(Pending().size(), 1u);

    ASSERT_TRUE(Resolve<ISavegameService>().Overwrite(cloud));
    LoseAnswers(false);
    Resolve<ISceneManagementService>().ReloadSavegameScene();
    WaitForTheNode([&] { return Gems() != before; }, "the gems of the claim");
    WaitWithTheNode(3);
    EXPECT_EQ(Gems(), before + 7);
    EXPECT_TRUE(Pending().empty());
    Restart();
    WaitForTheSignIn();
    WaitWithTheNode(3);
    EXPECT_EQ(Gems(), before + 7);
    ExpectOnlyTheLostAnswersLogged();
}

} // namespace
} // namespace brackwold
