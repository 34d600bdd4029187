#include "engine/scene/i_view_pool.h"
#include "engine/scene/scene_tree.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/bosses/dragon/enemy_boss_dragon_view.h"
#include "game/enemies/bosses/plague_doctor/enemy_boss_plague_doctor_views.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/powerups/enemy_damaged_event.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/camera/i_game_camera.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/script.h"
#include "playtest/run/boss_fights.h"
#include "playtest/run/bot.h"
#include "playtest/run/runs.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

Vec2 PlaceAfterPlaying(std::uint64_t seed) {
    HarnessOptions options;
    options.Seed = seed;
    Harness game(options);
    StartRun(game, {.Wave = 4});
    Bot(game).Play(8);
    return game.Resolve<PlayerHeroView>().Position();
}

TEST(BotTest, TheSeedAloneDecidesTheRun) {
    const Vec2 first = PlaceAfterPlaying(5);
    EXPECT_EQ(PlaceAfterPlaying(5), first);
    EXPECT_NE(PlaceAfterPlaying(6), first);
}

// A player knows only what the screen shows: a bot that saw every enemy on the field walked towards those that had not
// come into sight yet. Nothing else is on the field, so the one enemy draws the bot only where it can be seen.
TEST(BotTest, GoesOnlyForAnEnemyThatIsOnTheScreen) {
    for (const bool isOnScreen : {true, false}) {
        Harness game;
        EnterPlayground(game);
        const PlayerHeroView& hero = game.Resolve<PlayerHeroView>();
        const Vec2 start = hero.Position();
        const Rect view = game.Resolve<IGameCamera>().Bounds();
        // Beyond the distance at which the bot closes in, and within the view or a little past its edge.
        const Vec2 place = isOnScreen ? Vec2{start.X, view.Max.Y - 1} : Vec2{view.Max.X + 2, start.Y};
        const auto& kind = game.Resolve<EnemyCollectionConfig>().Enemy(EnemyNormalType::Goblin1);
        auto& spawner = game.Resolve<IEnemySpawner>();
        EnemyView& enemy = spawner.SpawnEnemy(place, kind, EnemyDropRateSettings::Empty());
        spawner.SpawnedEnemies().front().Model->SetInvulnerable(true);
        const Disposable held = game.OnFrame().Subscribe([&] { enemy.SetPosition(place); });
        Bot(game).Play(3);
        EXPECT_EQ(Distance(hero.Position(), start) > 2, isOnScreen) << "on the screen: " << isOnScreen;
    }
}

// A player takes about a quarter of a second to see a warning and begin to move: a bot that stepped out of it at once
// dodged blows that a person takes.
TEST(BotTest, StepsOutOfAWarnedGroundOnlyAfterAQuarterOfASecond) {
    Harness game;
    EnterPlayground(game);
    const PlayerHeroView& hero = game.Resolve<PlayerHeroView>();
    const Vec2 start = hero.Position();
    Bot bot(game);
    bot.Play(1);
    ASSERT_EQ(hero.Position(), start);
    auto& warning = game.Resolve<IViewPool<JumpAttackWarningView>>().Spawn(start);
    warning.Setup(EnemyAttackType::JumpCircular, 0, 2);
    bot.Play(0.2f);
    EXPECT_EQ(hero.Position(), start);
    bot.Play(0.4f);
    EXPECT_GT(Distance(hero.Position(), start), 0.5f);
}

// Its fireballs bounce until they are struck, and they drew every shot of a bot that fought what was nearest: such a
// fight went on for half an hour. A player goes for the dragon, and out of the ground that its heat wave will scorch.
TEST(BotTest, GoesForADragonPastItsFireballsAndStaysOutOfItsHeatWave) {
    Harness game;
    EnterBossRoom(game);
    const Disposable alive = KeepHeroAlive(game);
    const SpawnedEnemy dragon = StageBoss(game, EnemyBossType::Dragon, 4);
    const auto& view = dynamic_cast<const EnemyBossDragonView&>(*dragon.View);
    const PlayerHeroView& hero = game.Resolve<PlayerHeroView>();

    constexpr int Samples = 240;
    int near = 0;
    int scorched = 0;
    Bot bot(game);
    for (int sample = 0; sample < Samples && dragon.View; ++sample) {
        bot.Play(0.25f);
        near += Distance(hero.Position(), dragon.Model->Position()) < 7;
        if (const auto ground = view.WarnedGround())
            scorched += Distance(hero.Position(), ground->first) < ground->second;
    }
    EXPECT_GT(near, Samples / 5);
    // A player stands in it for a quarter of a second before stepping out; one who did not see it, a fifth of the time.
    EXPECT_LT(scorched, Samples / 15);
}

// A dragon's fireballs bounce about until they are struck, and every aimed shot goes to the enemy nearest to the hero.
// Tough ones took four fifths of the damage of a hero who had done well in the waves before, and the dragons of
// chapters 57 and 59 held out for twenty minutes.
TEST(BotTest, ADragonsFireballsLeaveMostOfAHerosDamageToTheDragon) {
    for (const EnemyBossType type : {EnemyBossType::Dragon, EnemyBossType::ThunderDragon}) {
        Harness game;
        StartRun(game, {.Chapter = 57, .Wave = 9});
        const Disposable alive = KeepHeroAlive(game);
        // What such a hero carried into the fight.
        const auto& pool = game.Resolve<IPowerUpsPool>();
        for (const auto [weapon, level] : {std::pair{WeaponId::ArcaneWand, 4},
                                           {WeaponId::PoisonDarts, 4},
                                           {WeaponId::ChainLightning, 1},
                                           {WeaponId::Boomerang, 1}}) {
            while (pool.Weapon(weapon).Level().Value() < level)
                pool.Weapon(weapon).Upgrade();
        }
        StageBoss(game, type, 4);
        double toBoss = 0;
        double toOthers = 0;
        const Disposable counting =
            game.Resolve<IGameEventsModel>().OnEnemyDamaged().Subscribe([&](const EnemyDamagedEvent& event) {
                (event.Enemy.IsBoss() ? toBoss : toOthers) += event.ActualDamageDealt;
            });
        Bot(game).Play(90);
        EXPECT_GT(toBoss, toOthers) << EnumName(type);
    }
}

// A death knight calls a dozen skeletons every few seconds. Every aimed shot goes to the enemy nearest to the hero,
// and what flies the way the hero faces, or burns about it, reaches the knight only from close by. A bot that kept away
// from him and his men, as from any crowd, still had the knight of chapter 48 at nine tenths of his health after six
// minutes. A player whose fight goes nowhere walks through the skeletons and leans on the knight.
TEST(BotTest, PressesADeathKnightThroughHisSkeletonsWhenTheFightGoesNowhere) {
    Harness game;
    StartRun(game, {.Chapter = 48, .Wave = 9});
    // The hero of that run, with five times this one's health, was never in danger; this one can lose all of it to a
    // sweep of the sword in a crowd, within a frame.
    game.Resolve<ICheatPlayerHealthModel>().SetGodModeEnabled(true);
    // What such a hero carried into the fight.
    const auto& pool = game.Resolve<IPowerUpsPool>();
    for (const auto [weapon, level] : {std::pair{WeaponId::ArcaneWand, 2},
                                       {WeaponId::DivineAura, 0},
                                       {WeaponId::DragonBreath, 2},
                                       {WeaponId::FireStaff, 1},
                                       {WeaponId::HuntingBow, 3}}) {
        while (pool.Weapon(weapon).Level().Value() < level)
            pool.Weapon(weapon).Upgrade();
    }
    const SpawnedEnemy knight = StageBoss(game, EnemyBossType::DeathKnight, 4);
    Bot(game).Play(120);
    EXPECT_LT(knight.View ? knight.Model->HealthFraction() : 0, 0.75f);
}

// A slime lands on the ground that its warning marks, and each slam takes a share of the hero's health: a bot that
// saw only the slime itself took some sixty hits in a minute and a half.
TEST(BotTest, StepsOutOfTheGroundThatASlimeWillLandOn) {
    Harness game;
    EnterBossRoom(game);
    const Disposable alive = KeepHeroAlive(game);
    StageBoss(game, EnemyBossType::Slime, 4);
    int hits = 0;
    const Disposable counting = game.Resolve<IGameEventsModel>().OnPlayerDamaged().Subscribe([&] { ++hits; });
    Bot(game).Play(90);
    EXPECT_LT(hits, 10);
}

// A werewolf's dash shows its lane first: a bot that saw only the werewolves fled along it, and took a dozen hits
// a minute from three of them.
TEST(BotTest, StepsOutOfTheLaneOfADash) {
    Harness game;
    // Nothing else comes, and the werewolves outlast the minute.
    EnterPlayground(game, 1000);
    game.Resolve<ICheatPlayerHealthModel>().SetGodModeEnabled(false);
    const Disposable alive = KeepHeroAlive(game);
    int hits = 0;
    const Disposable counting = game.Resolve<IGameEventsModel>().OnPlayerDamaged().Subscribe([&] { ++hits; });
    RunScript(game, "spawn Werewolf 3");
    Bot(game).Play(60);
    EXPECT_LT(hits, 4);
}

// A plague doctor throws his first bottle where the hero stands, and its warning shows where it will break. A bot that
// saw only the puddle let a quarter of those break on it, and each poisoned it for a tenth of its health.
TEST(BotTest, StepsOutOfTheGroundThatABottleWillBreakOn) {
    Harness game;
    EnterBossRoom(game);
    const Disposable alive = KeepHeroAlive(game);
    // Strong enough that the fight goes somewhere, so that the bot does not press him: up close, his bottles land too
    // soon to be stepped away from.
    StrengthenHero(game, 3);
    StageBoss(game, EnemyBossType::PlagueDoctor, 4);
    const PlayerHeroView& hero = game.Resolve<PlayerHeroView>();
    // The radius of a puddle, and about as often as the bot changes course.
    constexpr float Splash = 1.7f;
    constexpr float Glance = 8 / 60.0f;

    std::vector<const PlagueDoctorPoisonBottleView*> flying;
    int broken = 0;
    int onHero = 0;
    Bot bot(game);
    for (float seconds = 0; seconds < 120; seconds += Glance) {
        bot.Play(Glance);
        for (const auto* bottle : game.Resolve<SceneTree>().Root().GetAllInChildren<PlagueDoctorPoisonBottleView>()) {
            const auto known = std::ranges::find(flying, bottle);
            if (bottle->WarnedGround() && known == flying.end()) {
                flying.push_back(bottle);
            } else if (!bottle->WarnedGround() && known != flying.end()) {
                flying.erase(known);
                ++broken;
                onHero += Distance(hero.Position(), bottle->Position()) < Splash;
            }
        }
    }
    EXPECT_GT(broken, 50);
    EXPECT_LT(onHero, 3);
}

// A storm elemental calls lightning down where the hero stands, and the ground glows for a second first. A bot that saw
// only the bolt took some twenty strikes in a minute and a half, each a ninth of its health, and a career took up to
// nine tries at each of the elemental's chapters where the dragon's between took one.
TEST(BotTest, StepsOutOfTheGroundThatLightningWillStrike) {
    Harness game;
    EnterBossRoom(game);
    const Disposable alive = KeepHeroAlive(game);
    StageBoss(game, EnemyBossType::StormElemental, 4);
    int hits = 0;
    const Disposable counting = game.Resolve<IGameEventsModel>().OnPlayerDamaged().Subscribe([&] { ++hits; });
    Bot(game).Play(90);
    EXPECT_LT(hits, 10);
}

} // namespace

} // namespace brackwold
