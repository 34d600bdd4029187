#include "backend/protocol/backend_functions.h"
#include "backend/protocol/guild_messages.h"
#include "backend/social/social_documents.h"
#include "base/records/serialization.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/guilds/guild_gift_claims.h"
#include "game/online/guilds/i_guild_model.h"
#include "tests/game/online/lost_claim_answers.h"
#include "tests/game/online/server_node.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brackwold {
namespace {

/// Claims of a gift in the guild's chat, by their request ids.
std::optional<std::string> GiftClaimOf(std::string_view function, std::string_view request) {
    if (function != BackendFunctions::SendMessageFunc)
        return std::nullopt;
    const auto line = ParseRecord<SendGuildMessageRequest>(
        *ParseRecord<BackendRequest>(request, JsonFormat::Wire()).Content, JsonFormat::Wire());
    if (line.MessageType != GuildChatMessageType::BattlePassClaimedGift &&
        line.MessageType != GuildChatMessageType::InteractedWithDonation)
        return std::nullopt;
    return line.RequestId.value_or("");
}

// First among the bases, so that the node's front finds it made.
class GuildGiftClaimRestartTest : protected LostClaimAnswers, public ServerNodeGameTest {
protected:
    GuildGiftClaimRestartTest()
        : LostClaimAnswers(GiftClaimOf), ServerNodeGameTest({.Name = "gift-claims", .Front = Front()}) {}

    std::int64_t Coins() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }
    const std::vector<PendingGuildGiftClaim>& Pending() const { return Resolve<GuildGiftClaimLedger>().Pending(); }

    /// And a second more, for what the sign-in sets going.
    void WaitForTheSignIn() {
        ServerNodeGameTest::WaitForTheSignIn();
        Wait(1);
    }

    /// Founds a guild, into whose chat another member has posted that they bought the premium pass.
    void FoundAGuildWithAPassLine() {
        IGuildModel& guild = Resolve<IGuildModel>();
        const Task<BackendResult<>> founding = guild.CreateGuild(
            {"Wolves", "", "en", GuildStatusType::Open, GuildActivityType::Casual, 0, std::nullopt, std::nullopt, {}});
        WaitForTheNode([&] { return guild.State().Value() == GuildMembershipState::Joined; }, "the guild");
        const std::string chat = Environment() + "-guilds/" + guild.CurrentGuild().Value().GuildId + "/chat";
        const std::int64_t now = Tomorrow() - 86'400'000;
        WriteStore([&](IStoreTransaction& transaction) {
            SocialDocuments::Write(transaction, chat, "pass-line",
                                   {{"type", static_cast<int>(GuildChatMessageType::BattlePassOwnership)},
                                    {"subType", 0},
                                    {"message", ""},
                                    {"timestamp", now},
                                    {"members", Json::array({{{"userId", "member0"}, {"name", "Ann"}}})},
                                    {"userInteractedIds", Json::array()}},
                                   now);
        });
    }
};

// The service takes the claim of a pass gift, and the game is killed before it hears the answer, as a game on a
// phone that loses its network would be. The next start sends the claim again with its request id, and the service's
// answer to that pays the coins once; the line stays claimed.
TEST_F(GuildGiftClaimRestartTest, AGiftClaimWhoseAnswerAKilledGameNeverHeardPaysOnceAtTheNextStart) {
    Play("chapter 9 \n restart");
    WaitForTheSignIn();
    Play("key back \n wait 1");
    FoundAGuildWithAPassLine();
    LoseAnswers(true);
    Play("tap guildButton");
    WaitForTheNode([&] { return Find("claimGroup/acceptButton") != nullptr; }, "the pass gift's line");
    const std::int64_t before = Coins();
    Tap("claimGroup/acceptButton");
    WaitForTheNode([&] { return !Claims().empty(); }, "the claim");
    WaitWithTheNode(2);
    EXPECT_EQ(Coins(), before);
    ASSERT_EQ(Pending().size(), 1u);
    const std::int64_t gift = Pending()[0].Payout.at(0).Amount;
    Crash();

    LoseAnswers(false);
    WaitForTheSignIn();
    WaitForTheNode([&] { return Coins() != before; }, "the gift");
    Restart();
    WaitForTheSignIn();
    WaitWithTheNode(3);
    EXPECT_EQ(Coins(), before + gift);
    EXPECT_TRUE(Pending().empty());
    const std::vector<std::string> claims = Claims();
    EXPECT_EQ(claims.size(), 2u);
    EXPECT_EQ(std::set(claims.begin(), claims.end()).size(), 1u) << "one request id for every try";
    // The first try's fault, which the game reports as the service's.
    for (const std::string& error : TakeErrors())
        EXPECT_NE(error.find("guilds-sendChatMessage"), std::string::npos) << error;
}

} // namespace
} // namespace brackwold
