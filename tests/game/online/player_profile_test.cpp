#include "engine/canvas/image.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/meta/collection/i_collection_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/profile_badge.h"
#include "game/online/social/panels/profile_panel_view.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/tome_data.h"
#include "game/shop/login_streak/i_login_streak_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

using PlayerProfileTest = GameTest;

// The rivals' favourite tomes are "1,2". Every tome's item has the same book for its icon, so a profile that showed
// the items' icons could not tell one favourite from another.
TEST_F(PlayerProfileTest, FavouriteTomesShowTheirOwnPictures) {
    Play("chapter 6 \n wait 3 \n rivals 3 1 \n tap leaderboardButton \n until content \n tap Rival 2 \n "
         "until reportButton \n wait 1");
    const auto& tiles = Resolve<PlayerProfilePanelView>().FavoriteTomes;
    const auto& config = Resolve<PowerUpsConfig>();
    EXPECT_EQ(tiles[0]->Icon->SpriteName().Name, config.GetTomeConfig(static_cast<TomeId>(1)).Icon.Name);
    EXPECT_EQ(tiles[1]->Icon->SpriteName().Name, config.GetTomeConfig(static_cast<TomeId>(2)).Icon.Name);
    EXPECT_NE(tiles[0]->Icon->SpriteName().Name, tiles[1]->Icon->SpriteName().Name);
}

// A new player has no favourites yet and has fought in no boss event, so the own profile shows neither heading and no
// boss event block; the rivals' favourites show theirs.
TEST_F(PlayerProfileTest, AProfileWithNoFavouritesShowsNoFavouriteHeadings) {
    Play("chapter 6 \n wait 3 \n rivals 3 1 \n signed-in \n tap profileBadge \n until renameButton");
    const PlayerProfilePanelView& view = Resolve<PlayerProfilePanelView>();
    EXPECT_FALSE(view.FavoriteWeaponsBlock->IsActiveSelf());
    EXPECT_FALSE(view.FavoriteTomesBlock->IsActiveSelf());
    EXPECT_FALSE(view.BossEventBlock->IsActiveSelf()) << "the first league, which every player starts in, is no record";

    Play("wait 1 \n key back \n until-gone profile_panel \n tap leaderboardButton \n until content \n tap Rival 2 \n "
         "until "
         "reportButton \n "
         "wait 1");
    EXPECT_TRUE(view.FavoriteWeaponsBlock->IsActiveSelf());
    EXPECT_TRUE(view.FavoriteTomesBlock->IsActiveSelf());
}

// Just after a launch the game's own sign-in has not answered yet. A tap on the badge then waits for it and opens the
// profile, where the sign-in prompt would have shown and closed itself again as the sign-in came.
TEST_F(PlayerProfileTest, TheBadgeTappedBeforeTheSignInHasAnsweredOpensTheProfile) {
    Play("chapter 5 \n wait 3");
    const Vec2 badge = Reach("profileBadge");
    Restart();
    const IAuthenticationService& authentication = Resolve<IAuthenticationService>();
    ASSERT_FALSE(authentication.IsAuthenticated().Value());
    int prompts = 0;
    bool tappedEarly = false;
    const Disposable watch =
        ForPanel<LogForSocialPanelView>(Resolve<IPanelManagementService>().OnBeforeOpen()).Subscribe([&](PanelView*) {
            ++prompts;
        });
    const Disposable tap = Resolve<ProfileBadgeView>().Button->OnButtonClicked().Subscribe(
        [&] { tappedEarly = authentication.IsSigningInByItself().Value(); });
    // The service answers a frame after the sign-in sets out, sooner than a finger can tap: the badge is clicked in
    // the frame in between.
    WaitUntil([&] { return authentication.IsSigningInByItself().Value(); }, "the game's own sign-in");
    Resolve<ProfileBadgeView>().Button->OnPointerClick({.Position = badge});
    ASSERT_TRUE(tappedEarly);
    Play("until renameButton \n expect Profile");
    EXPECT_EQ(prompts, 0);
    watch.Dispose();
    tap.Dispose();
}

// The places on the leaderboards are the backend's count, which the profile's bubble dates from its settings.
TEST_F(PlayerProfileTest, TheLeaderboardPlacesSayWhenTheyWereCounted) {
    Play("chapter 5 \n signed-in \n tap profileBadge \n until renameButton \n wait 1 \n expect-no Last counted");
    Play("tap medalsInfoButton \n wait 0.5 \n expect Last counted: 3s ago");
}

// The player's own profile shows the login streak that the last sync sent: the days counted so far, and the longest
// streak, which a restarted streak does not lower.
TEST_F(PlayerProfileTest, TheOwnProfileShowsTheLoginStreakAndKeepsTheLongest) {
    Play("chapter 5 \n streak-days 4 \n wait 1 \n signed-in \n tap profileBadge \n until renameButton");
    const PlayerProfilePanelView& view = Resolve<PlayerProfilePanelView>();
    EXPECT_EQ(view.CurrentLoginStreak->Value->Text(), "4");
    EXPECT_EQ(view.HighestLoginStreak->Value->Text(), "4");

    Play("wait 1 \n key back \n until-gone profile_panel \n streak-miss \n wait 1");
    Resolve<ILoginStreakModel>().RestartStreak();
    Resolve<ILoginStreakModel>().Claim();
    Play("wait 1 \n tap profileBadge \n until renameButton");
    EXPECT_EQ(view.CurrentLoginStreak->Value->Text(), "1");
    EXPECT_EQ(view.HighestLoginStreak->Value->Text(), "4");
}

// A medal is the number of rewards claimed in one league event: one is iron and four are gold, while an event with five
// claims counts as none. The leagues, the arena stage and the claimed bounties come from their own features.
TEST_F(PlayerProfileTest, TheOwnProfileShowsTheLeagueMedalsTheArenaAndTheBounties) {
    Play("chapter 5 \n collection-full \n wait 1 \n signed-in");
    ICheatTimeLimitedEventPersistence& medals = Resolve<ICheatTimeLimitedEventPersistence>();
    for (const auto& [eventId, claims] : {std::pair{901, 1}, {902, 2}, {903, 2}, {904, 4}, {905, 5}, {906, 0}})
        medals.SetRewardCollected(eventId, claims);
    Resolve<ITimeLimitedEventPersistence>().SetLeague(3);
    Resolve<IBossEventFeaturePersistence>().CurrentLeague().Set(2);
    IArenaPersistence& arena = Resolve<IArenaPersistence>();
    arena.UpdateProgress(arena.ArenaId().Value(), 4);
    ICollectionModel& collection = Resolve<ICollectionModel>();
    const EnemyCollectionConfig& bestiary = Resolve<const EnemyCollectionConfig>();
    collection.CollectBounty(bestiary.EnemiesById.begin()->first);
    collection.CollectBounty(bestiary.BossesByType.begin()->first);
    const CollectionProgressDTO& totals = collection.BountyProgress().Value();

    Play("tap profileBadge \n until renameButton");
    const PlayerProfilePanelView& view = Resolve<PlayerProfilePanelView>();
    EXPECT_EQ(view.IronCount->Value->Text(), "1");
    EXPECT_EQ(view.BronzeCount->Value->Text(), "2");
    EXPECT_EQ(view.SilverCount->Value->Text(), "0");
    EXPECT_EQ(view.GoldCount->Value->Text(), "1");
    EXPECT_EQ(view.CurrentLeague->Value->Text(), "3");
    EXPECT_EQ(view.CurrentArenaStage->Value->Text(), "4");
    EXPECT_TRUE(view.BossEventBlock->IsActiveSelf());
    EXPECT_EQ(view.HighestLeague->Value->Text(), "2");
    EXPECT_EQ(view.BountyProgressMinions->Value->Text(), fmt::format("1/{}", totals.RegularAndEliteEnemiesBounties()));
    EXPECT_EQ(view.BountyProgressBosses->Value->Text(), fmt::format("1/{}", totals.Bosses.EnemiesBounties));
    for (const auto& [line, total] : {std::pair{view.BountyProgressMinions, totals.RegularAndEliteEnemiesBounties()},
                                      {view.BountyProgressBosses, totals.Bosses.EnemiesBounties}}) {
        EXPECT_EQ(line->ProgressSlider->MaxValue(), static_cast<float>(total));
        EXPECT_EQ(line->ProgressSlider->Value(), 1.0F);
    }
}

// A change of the league, the arena or the bounties is sent on its own, once it has settled for five seconds, with no
// profile opened.
TEST_F(PlayerProfileTest, TheLeagueTheArenaAndTheBountiesAreSentWhenTheyChange) {
    Play("chapter 5 \n collection-full \n wait 1 \n signed-in \n wait 6");
    const ISocialModel& social = Resolve<ISocialModel>();
    const auto sent = [&] { return social.Data().Value()->Stats.value_or(StatsData()); };
    ASSERT_EQ(sent().CurrentLeague, 1);

    Resolve<ITimeLimitedEventPersistence>().SetLeague(2);
    Play("wait 4");
    EXPECT_EQ(sent().CurrentLeague, 1);
    Play("wait 2");
    EXPECT_EQ(sent().CurrentLeague, 2);

    IArenaPersistence& arena = Resolve<IArenaPersistence>();
    arena.UpdateProgress(arena.ArenaId().Value(), 2);
    Play("wait 6");
    EXPECT_EQ(sent().CurrentArenaStage, 2);

    Resolve<ICollectionModel>().CollectBounty(Resolve<const EnemyCollectionConfig>().BossesByType.begin()->first);
    Play("wait 6");
    EXPECT_EQ(sent().BossesBountiesCompleted, 1);
}

} // namespace

} // namespace brackwold
