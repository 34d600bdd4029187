/*
 * Records runs through Track and checks what comes back: the figures after a restart, and the
 * favourite weapons of the latest runs. Two further tests cover text made from a run: the message
 * that shares it, which is encoded and decoded again, and the lines that describe its modifiers.
 * Each test resolves what it needs from the game fixture and builds its own records, with fields
 * left out standing at their defaults.
 */
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/modifiers/modifier_formatter.h"
#include "game/run/player/heroes/hero_config.h"
#include "game/run/statistics/i_statistics_persistence.h"
#include "game/run/statistics/shared_run.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using RunStatisticsTest = GameTest;

TEST_F(RunStatisticsTest, RecordsBelongToTheirModeAndSurviveARestart) {
    auto& statistics = Resolve<IStatisticsPersistence>();
    statistics.Track({.Mode = GameMode::Hard, .IsWin = true, .Coins = 50, .EnemiesKilled = 10, .Level = 4});
    statistics.Track({.Mode = GameMode::Dungeon, .EnemiesKilled = 200, .Level = 9});
    statistics.Track({.Mode = GameMode::GuildMission, .EnemiesKilled = 3000, .Level = 20});
    Restart();

    // Resolved anew, as the earlier reference dates from before the restart. The total adds up the
    // modes, 10 + 200 + 3000 = 3210, while the best run and the highest level come from the Hard
    // run alone. Level 9 counts for the dungeon, and the guild mission's 3000 kills become its
    // points.
    const StatisticsSavegame& figures = Resolve<IStatisticsPersistence>().Figures();
    EXPECT_EQ(figures.TotalEnemiesKilled, 3210);
    EXPECT_EQ(figures.MostEnemiesKilledInRun, 10);
    EXPECT_EQ(figures.MaxLevel, 4);
    EXPECT_EQ(figures.DungeonHighestLevelReached, 9);
    EXPECT_EQ(figures.GuildPointsCollected, 3000);
    // The two runs that leave IsWin out count as lost.
    EXPECT_EQ(std::pair(figures.MatchesWon, figures.MatchesLost), std::pair(1, 2));
}

TEST_F(RunStatisticsTest, FavouritesComeFromTheLastTenRuns) {
    auto& statistics = Resolve<IStatisticsPersistence>();
    statistics.Track({.Weapons = {{9, 50}}});
    statistics.Track({.Weapons = {{5, 6}, {2, 6}}});
    for (int run = 0; run < 8; ++run)
        statistics.Track({.Weapons = {{7, 1}}});
    // These are ten runs: weapon 9 has 50, weapon 7 adds up eight ones to 8, and 5 and 2 have 6
    // each. An empty run also takes a place, so the eleventh pushes out the first and weapon 9
    // with it.
    EXPECT_EQ(statistics.FavoriteWeapon(), "9,7,5,2,");
    statistics.Track({});
    EXPECT_EQ(statistics.FavoriteWeapon(), "7,5,2,");
}

TEST_F(RunStatisticsTest, OnlyASharedRunThatCanBeShownIsDecoded) {
    const auto& powerUps = Resolve<const PowerUpsConfig>();
    const auto decode = [&](const std::string& message) {
        return DecodeSharedRun(message, {1, 3, 0}, powerUps, Resolve<const HeroConfig>());
    };
    GameStatisticsDTO run;
    run.Hero = HeroId::Knight;
    run.Weapons.push_back({.WeaponId = powerUps.Weapons.front().WeaponId, .Kills = 7});
    // A difference in the last version number, 9 against 0, is accepted; one in the middle number
    // is not.
    EXPECT_EQ(decode(EncodeSharedRun(run, {1, 3, 9})).value().Weapons.at(0).Kills, 7);
    EXPECT_FALSE(decode(EncodeSharedRun(run, {1, 4, 0})));
    EXPECT_FALSE(decode("{\"AppVersion\": \"1.0.0\", \"ShareRunVersion\": 9, \"Content\": \"{}\"}"));
    EXPECT_FALSE(decode("hello"));

    // Each change is made to a fresh copy of a run that decodes, so it alone causes the refusal.
    // The unary plus turns the lambdas into plain function pointers, which gives the list one
    // element type.
    for (const auto spoil : {
             +[](GameStatisticsDTO& dto) { dto.GameMode = GameMode::RunestoneAdventure; },
             +[](GameStatisticsDTO& dto) { dto.GameMode = GameMode{99}; },
             +[](GameStatisticsDTO& dto) { dto.Hero = HeroId{999}; },
             +[](GameStatisticsDTO& dto) { dto.Weapons[0].WeaponId = WeaponId{9999}; },
             +[](GameStatisticsDTO& dto) { dto.Tomes.push_back({.TomeId = TomeId{999}}); },
         }) {
        GameStatisticsDTO spoiled = run;
        spoil(spoiled);
        EXPECT_FALSE(decode(EncodeSharedRun(spoiled, {1, 3, 0})));
    }
}

TEST_F(RunStatisticsTest, ModifiersAreSortedIntoBlessingsAndCurses) {
    SerializedModifierSettings modifiers;
    modifiers.StatModifiers = {
        {.IsPositive = true,
         .StatType = StatType::WeaponDamage,
         .OperationType = StatModType::PercentAdd,
         .Value = 0.2f},
        {.StatType = StatType::WeaponDamage, .OperationType = StatModType::PercentAdd, .Value = -0.1f}};
    modifiers.DynamicHazardModifiers = {{.Type = LevelDynamicHazardType::Meteor}};
    const auto [blessings, curses] = ModifierFormatter::GetModifiersText(Resolve<const EffectsConfig>(), modifiers);
    EXPECT_TRUE(blessings.find("+20%") != std::string::npos && blessings.find('\n') == std::string::npos) << blessings;
    EXPECT_TRUE(curses.find("-10%") != std::string::npos && curses.ends_with("\n\nMeteors fall from the sky"))
        << curses;
}

} // namespace

} // namespace brackwold
