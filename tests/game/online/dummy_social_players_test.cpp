/*
 * Exercises the made-up social players through the game's real models: that they stay the same
 * from one ask to the next, that a profile opens from such an id, and that a developer option pads
 * a boss event leaderboard with them. The tests share nothing but the plain game fixture. The
 * leaderboard test drives the whole path, from opening the panel through recording and uploading a
 * score to reading the board back.
 */
#include "base/records/named_enum.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/social/i_dummy_social_player_model.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/run/player/hero_id.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

// Declared at this level, outside the unnamed namespace, so that it names the game's own panel
// class and not a new one local to this test.
class BossEventPanelView;

namespace {

using DummySocialPlayersTest = GameTest;

TEST_F(DummySocialPlayersTest, RepeatedAsksGiveTheSameDummiesAndLargerOnesAddBehind) {
    IDummySocialPlayerModel& dummies = Resolve<IDummySocialPlayerModel>();
    EXPECT_EQ(dummies.GetOrCreateDummyPlayers(0).Count(), 0);
    // The order of asks matters: three after five must give a part of the same five, and eight
    // must keep those five in front and add three.
    const auto five = dummies.GetOrCreateDummyPlayers(5);
    const auto three = dummies.GetOrCreateDummyPlayers(3);
    const auto eight = dummies.GetOrCreateDummyPlayers(8);
    ASSERT_EQ(five.Count(), 5);
    ASSERT_EQ(three.Count(), 3);
    ASSERT_EQ(eight.Count(), 8);
    // Eight in all, not 5 + 3 + 8 = 16: the asks overlap.
    EXPECT_EQ(dummies.DummyPlayers().Count(), 8);
    for (int i = 0; i < 8; ++i) {
        const auto& [id, dummy] = *std::next(eight.begin(), i);
        if (i < 5)
            EXPECT_EQ(id, std::next(five.begin(), i)->first);
        if (i < 3)
            EXPECT_EQ(*dummy.Name, *std::next(three.begin(), i)->second.Name);
        // The shape of 16 bytes in Base64: six groups of four characters, the last holding a
        // single byte and so ending in two pads.
        EXPECT_EQ(id.size(), 24u);
        EXPECT_TRUE(id.ends_with("=="));
        EXPECT_EQ(*dummy.Name, "Dummy " + id.substr(0, 7));
        // The picture is a hero's number written as text; text that is no number makes stoi throw
        // and fails the test.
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
    Play("wait 1 \n expect " + dummy.Name->Written());
}

TEST_F(DummySocialPlayersTest, TheDeveloperOptionFillsASparseBossEventBoard) {
    Play("chapter 21 \n give Heroes/Knight 1 \n signed-in");
    Resolve<ICheatBossEventFeatureModel>().SetEnableDummyLeaderboardEntries(true);
    Resolve<ICheatBossEventFeatureModel>().SetMaxLeaderboardEntries(40);
    // Opening the panel puts the player into a group of one.
    Resolve<IPanelManagementService>().Open(TypeIdOf<BossEventPanelView>);
    Wait(2);
    auto& feature = Resolve<IBossEventFeatureModel>();
    const std::string eventId = feature.CurrentId().Value();
    // The score is recorded under the current event's id first, so that the upload has something
    // to send.
    Resolve<IBossEventFeaturePersistence>().TryUpdateScore(eventId, 1000, 1, HeroId::Knight);
    feature.TryUploadScore();
    Wait(3);
    const auto board = feature.GetLeaderboard(eventId).Value();
    // The group's own rows, then made-up ones up to the maximum.
    ASSERT_EQ(board->size(), 40u);
    const auto& dummies = Resolve<IDummySocialPlayerModel>().DummyPlayers();
    EXPECT_GT(dummies.Count(), 0);
    // As many rows carry a dummy's id as there are dummies. Each row needs a UID here, since the
    // optional is read without a check.
    EXPECT_EQ(std::ranges::count_if(*board, [&](const LeaderboardEntry& row) { return dummies.ContainsKey(*row.UID); }),
              dummies.Count());
    // Highest score first; equal scores may stand in either order.
    EXPECT_TRUE(std::ranges::is_sorted(*board, std::greater{}, &LeaderboardEntry::Highscore));
    const std::string userId = Resolve<IAuthenticationService>().UserId();
    EXPECT_EQ(std::ranges::count(*board, std::optional(userId), &LeaderboardEntry::UID), 1);
}

} // namespace

} // namespace brackwold
