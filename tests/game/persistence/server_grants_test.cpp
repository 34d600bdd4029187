#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/online/guilds/missions/i_guild_missions_panel_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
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

} // namespace
} // namespace brackwold
