#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/social/i_social_model.h"
#include "tests/game/game_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// What the service settles for the player, and the game then grants, must not hang on the next save: a game that
// dies in between would find the service done and the savegame without the grant.
class ServerGrantsTest : public GameTest {
protected:
    IGuildMissionModel& Mission() { return Resolve<IGuildMissionModel>(); }
    IGuildPersistence& Guild() { return Resolve<IGuildPersistence>(); }
    int InboxSize() { return Resolve<ILocalInboxPersistence>().Messages().Count(); }
};

TEST_F(ServerGrantsTest, AGuildMissionsRewardOutlastsACrashRightAfterItsCollection) {
    Play("chapter 9 \n restart \n wait 2 \n found-guild Wolves");
    WaitUntil([this] { return Mission().Initialized().Value() && Mission().IsActive().Value(); }, "the mission");
    const std::string first = Mission().Id().Value();
    Guild().PersistRun(first, 3200);
    Restart();
    WaitUntil([this] { return Mission().EventXp().Value() == 3200; }, "the registered run");
    Restart(TimeSpan::FromDays(7));
    WaitUntil([&] { return Mission().Initialized().Value() && Mission().Id().Value() != first; }, "the next mission");
    WaitUntil([this] { return Mission().CanCollectReward().Value(); }, "the reward");

    bool isShown = false;
    const SerialDisposable shown(Resolve<IGuildMissionsPanelModel>().OnShowRewards().Subscribe(
        [&](const GuildMissionResult&) { isShown = true; }));
    const int before = InboxSize();
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    WaitUntil([&] { return isShown; }, "the result");
    ASSERT_EQ(InboxSize(), before + 1);
    Crash();
    Wait(3);
    Resolve<IGuildMissionsPanelModel>().TryOpen();
    Wait(3);
    EXPECT_EQ(InboxSize(), before + 1) << "the tier's tokens wait in the inbox";
    EXPECT_FALSE(Guild().CanCollectRewards(first));
}

// A pass gift in the guild's chat is the service's to give once: the coins that its claim paid outlast a game that
// dies in the frame of the answer, and the line stays claimed.
TEST_F(ServerGrantsTest, AGuildChatGiftOutlastsACrashInTheFrameOfItsClaim) {
    Play("chapter 9 \n restart \n wait 2 \n key back \n wait 1");
    WaitUntil([this] { return Resolve<ISocialModel>().Data().Value()->IsInitialized; }, "the social document");
    Play("found-guild Wolves \n tap guildButton \n until chatView/header \n guild-chat 12 \n wait 1");
    const auto coins = [this] { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); };
    const std::int64_t before = coins();
    Tap("claimGroup/acceptButton");
    WaitUntil([&] { return coins() > before; }, "the pass gift");
    const std::int64_t claimed = coins();
    Crash();
    Play("wait 2 \n key back \n wait 1 \n tap guildButton \n until chatView/header \n wait 1");
    EXPECT_EQ(coins(), claimed);
    const Node* accept = Find("claimGroup/acceptButton");
    EXPECT_TRUE(!accept || !accept->IsActive()) << "the claimed line offers no claim";
}

} // namespace
} // namespace brackwold
