/*
 * Feeds game events and movement reports to the statistics and checks the totals they keep. Damage
 * is recorded in separate places: per weapon from what was actually dealt, for the high score from
 * the nominal damage, and per run in the collection once the run completes. One test rebuilds the
 * models from a saved run, another checks how rests and waves divide the walking time.
 */
#include "game/meta/collection/i_collection_persistence.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/weapon_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/statistics/gameplay_statistics_model.h"
#include "game/run/hud/statistics/i_gameplay_statistics_model.h"
#include "game/run/hud/statistics/i_high_score_statistics_model.h"
#include "game/run/hud/statistics/i_player_statistics.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

using StatisticsTest = RunTest;

TEST_F(StatisticsTest, AnEvolutionTakesOverTheHitsOfItsBase) {
    IGameEventsModel& events = Resolve<IGameEventsModel>();
    IWeaponModel& base = Resolve<IPowerUpsPool>().Weapon(WeaponId::IceWand);
    const auto& stats = Resolve<IGameplayStatisticsModel>().StatsPerWeapon();
    // The high score is compared with this starting value, so earlier damage does not matter.
    const double damageBefore = Resolve<IHighScoreStatisticsModel>().TotalDamageDone();
    EnemyDamagedEvent hit;
    hit.WeaponId = WeaponId::IceWand;
    hit.Damage = 50;
    hit.ActualDamageDealt = 20;

    events.OnEnemyDamaged().OnNext(hit);
    base.MaxOut();
    events.OnEnemyDamaged().OnNext(hit);
    // The event keeps the base weapon's id on purpose: the hit after this upgrade must still be
    // credited to the evolution.
    Resolve<IPowerUpsPool>().Weapon(base.WeaponData().Evolution).Upgrade();
    hit.Source = DamageSourceType::WeaponSecondary;
    events.OnEnemyDamaged().OnNext(hit);

    // One hit's worth of dealt damage, although all three hits carry this id.
    EXPECT_EQ(stats.GetValue(WeaponId::IceWand)->TotalDamage(), 20);
    EXPECT_EQ(stats.GetValue(base.WeaponData().Evolution)->TotalSecondaryDamage(), 20);
    // Three hits of the nominal 50, not of the 20 dealt.
    EXPECT_EQ(Resolve<IHighScoreStatisticsModel>().TotalDamageDone(), damageBefore + 150);

    events.OnRunCompleted().OnNext({});
    EXPECT_EQ(Resolve<ICollectionPersistence>().GetWeapon(WeaponId::IceWand).MaxTotalDamagePerRun(), 20);
}

TEST_F(StatisticsTest, AResumedRunKeepsItsKillsAndItsDamage) {
    RunSavegame run;
    run.TotalKillsDone = 321;
    run.TotalDamageDone = 6543;
    // Saved before the models are created, as new instances have to pick the totals up from the
    // savegame.
    Resolve<IProgressPersistence>().PersistRun(run);
    EXPECT_EQ(Resolve<Container>().Create<GameplayStatisticsModel>().TotalEnemiesKilled(), 321);
    EXPECT_EQ(Resolve<Container>().Create<HighScoreStatisticsModel>().TotalDamageDone(), 6543);
}

TEST_F(StatisticsTest, ARestOrANewWaveEndsAStretchOfWalking) {
    IPlayerStatisticsUpdater& updater = Resolve<IPlayerStatisticsUpdater>();
    const IPlayerStatistics& statistics = Resolve<IPlayerStatistics>();
    for (const float distance : {1.0f, 1.0f, 0.0f, 1.0f})
        updater.ReportMovement(distance, 10);
    updater.ReportDamage(7);
    // Comes after the damage report, so the 7 stays in the total but not in the new wave's count.
    Resolve<IGameEventsModel>().OnWaveStarted().OnNext(2);
    updater.ReportMovement(1, 15);

    // The stretches are 10 + 10, then 10 after the rest, then 15 in the new wave. If the wave did
    // not cut the walk, the last two would join to 25 and beat 20.
    EXPECT_EQ(statistics.MaxMoveTimeWithoutStopping(), 20);
    EXPECT_NEAR(statistics.DistanceTraveled(), 4, 0.01);
    EXPECT_EQ(statistics.DamageReceivedTotal(), 7);
    EXPECT_EQ(statistics.DamageReceivedLastWave(), 0);
}

} // namespace brackwold
