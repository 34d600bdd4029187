#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_messages.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/online/guilds/i_guild_model.h"
#include "tests/game/online/held_calls.h"

namespace brackwold {
namespace {

/// A node that, while it is told to, holds the reads of the guilds' ranking for longer than the game waits for them.
class GuildRankingOutageTest : public HeldCallsGameTest {
protected:
    GuildRankingOutageTest() : HeldCallsGameTest("ranking-outage", BackendFunctions::GetGuildLeaderboardsFunc) {}

    std::string Place() const { return Find("leaderboardEntryView/positionText")->Get<Label>()->ShownText(); }

    /// The player founds a guild and opens its ranking, whose read the node holds.
    void OpenTheRankingWhileItIsHeld() {
        Play("chapter 12 \n restart");
        WaitForTheSignIn();
        CloseOfferPopup();
        IGuildModel& guild = Resolve<IGuildModel>();
        const Task<BackendResult<>> founding = guild.CreateGuild(
            {"Wolves", "", "en", GuildStatusType::Open, GuildActivityType::Casual, 0, std::nullopt, std::nullopt, {}});
        WaitForTheNode([&] { return guild.State().Value() == GuildMembershipState::Joined; }, "the guild");
        Play("tap guildButton \n until chatView/header");
        Node().Hold();
        Play("tap rankingButton");
        WaitForTheNode([&] { return Node().Calls() == 1; }, "the read at the node");
    }
};

// A ranking that a slow node could not give in time is an empty list, and a condition of the network rather than a
// fault. Once the node answers again the next opening reads it, rather than keep the empty list for minutes.
TEST_F(GuildRankingOutageTest, ARankingThatCouldNotBeReadIsReadAgainAtTheNextOpening) {
    OpenTheRankingWhileItIsHeld();
    // Past the game's patience.
    Wait(20);
    // The footer, which shows the player's own guild, places it nowhere.
    Play("until leaderboardEntryView/nameText");
    EXPECT_EQ(Place(), "-");
    EXPECT_TRUE(TakeErrors().empty());
    Play("key back \n wait 1");
    Node().Release();
    WaitWithTheNode(2);
    Play("tap rankingButton");
    WaitForTheNode([&] { return Node().Calls() == 2 && Place() == "1"; }, "the ranking read again");
}

// The footer names the player's guild once the ranking is read. Before that it had no guild, and a tap on it asked the
// node for a guild without an id.
TEST_F(GuildRankingOutageTest, TheFooterShowsOnceTheRankingIsRead) {
    OpenTheRankingWhileItIsHeld();
    Wait(1);
    EXPECT_EQ(Find("leaderboardEntryView"), nullptr);
    Node().Release();
    Play("until leaderboardEntryView/nameText \n tap leaderboardEntryView \n until guildInfoGroup \n expect Wolves");
}

} // namespace
} // namespace brackwold
