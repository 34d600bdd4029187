#include "base/records/named_enum.h"
#include "game/online/social/i_dummy_social_player_model.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/run/player/hero_id.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using DummySocialPlayersTest = GameTest;

TEST_F(DummySocialPlayersTest, RepeatedAsksGiveTheSameDummiesAndLargerOnesAddBehind) {
    IDummySocialPlayerModel& dummies = Resolve<IDummySocialPlayerModel>();
    EXPECT_EQ(dummies.GetOrCreateDummyPlayers(0).Count(), 0);
    const auto five = dummies.GetOrCreateDummyPlayers(5);
    const auto three = dummies.GetOrCreateDummyPlayers(3);
    const auto eight = dummies.GetOrCreateDummyPlayers(8);
    ASSERT_EQ(five.Count(), 5);
    ASSERT_EQ(three.Count(), 3);
    ASSERT_EQ(eight.Count(), 8);
    EXPECT_EQ(dummies.DummyPlayers().Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const auto& [id, dummy] = *std::next(eight.begin(), i);
        if (i < 5)
            EXPECT_EQ(id, std::next(five.begin(), i)->first);
        if (i < 3)
            EXPECT_EQ(*dummy.Name, *std::next(three.begin(), i)->second.Name);
        EXPECT_EQ(id.size(), 24u);
        EXPECT_TRUE(id.ends_with("=="));
        EXPECT_EQ(*dummy.Name, "Dummy " + id.substr(0, 7));
        EXPECT_TRUE(IsDefined(static_cast<HeroId>(std::stoi(*dummy.Picture)))) << *dummy.Picture;
        EXPECT_FALSE(dummy.IsInitialized);
        const LeaderboardEntry row = dummies.GetBossEventLeaderboardEntry(id);
        EXPECT_EQ(row.HighscoreAchievedTimestamp, 0);
        EXPECT_EQ(row.Highscore, dummy.Stats->BossEventHighestScore);
        EXPECT_LT(row.Highscore, 100000);
    }
    EXPECT_ANY_THROW(dummies.GetBossEventLeaderboardEntry("nobody"));
}

TEST_F(DummySocialPlayersTest, ADebugBuildOpensADummysProfileWithoutTheBackend) {
    const auto dummies = Resolve<IDummySocialPlayerModel>().GetOrCreateDummyPlayers(1);
    const auto& [id, dummy] = *dummies.begin();
    Play("chapter 3 \n wait 2");
    Resolve<IPlayerProfileTrigger>().OpenPlayer(id);
    Play("wait 1 \n expect " + *dummy.Name);
}

} // namespace

} // namespace brackwold
