#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_messages.h"
#include "game/online/guilds/i_guild_model.h"
#include "tests/game/online/held_calls.h"

namespace brackwold {
namespace {

/// A node that holds the game's founding of a guild for longer than the game waits for its answer.
class GuildFoundingTest : public HeldCallsGameTest {
protected:
    GuildFoundingTest() : HeldCallsGameTest("guild-founding", BackendFunctions::CreateGuildFunc) {}
};

// The game gives up on the founding's answer, but the node goes on and founds the guild: once its membership
// arrives the founding form has done its work and closes, as after an answer, and does not stay over the guild's
// chat offering to found the guild that the player already leads.
TEST_F(GuildFoundingTest, AFoundingAnsweredTooLateClosesItsFormOnceTheGuildArrives) {
    Play("chapter 12 \n restart");
    IGuildModel& guild = Resolve<IGuildModel>();
    WaitForTheSignIn();
    CloseOfferPopup();
    Play("currency Coins 20000 \n tap guildButton \n until searchView/inputField \n tap createGuildButton \n wait 1 \n"
         "tap name \n type Latecomers");
    Node().Hold();
    Tap("createButton");
    WaitForTheNode([&] { return Node().Calls() == 1; }, "the founding at the node");
    // Past the game's patience: the spinner has gone, and the form is there to be used again.
    Wait(20);
    ASSERT_NE(guild.State().Value(), GuildMembershipState::Joined);
    Play("expect Who may join");
    Node().Release();
    WaitForTheNode([&] { return guild.State().Value() == GuildMembershipState::Joined; }, "the guild");
    Wait(2);
    Play("expect-no Who may join \n until chatView/header \n expect Latecomers");
}

} // namespace
} // namespace brackwold
