#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/bosses/charge_swing/enemy_boss_charge_swing_attack_view.h"
#include "game/enemies/bosses/goblin_machine/goblin_machine_projectile_views.h"
#include "game/enemies/enemy_config.h"
#include "game/meta/chapters/backgrounds/i_level_background_provider.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_hero.h"
#include "tests/game/modes/boss_event_boss_fixture.h"

#include <algorithm>
#include <map>

namespace brackwold {
namespace {

using Knight = BossDungeonChargeSwingBossState;
using Machine = BossDungeonGoblinMachineState;

class BossEventKnightMachineTest : public BossEventBossTest {
protected:
    float RunTime() const { return Resolve<ILevelModel>().RunTime().Value(); }
    Vec2 Hero() const { return Resolve<IPlayerHero>().Position(); }

    /// A minion as it came in. The hero's weapons may kill it at once, so it is noted then.
    struct Arrival {
        Vec2 Position;
        float Time = 0;
        bool Drops = false;
    };

    /// Notes every normal enemy that comes in from now on.
    void LogArrivals() {
        Resolve<IGameEventsModel>()
            .OnEnemySpawned()
            .Subscribe([this](IEnemyModel* enemy) {
                if (enemy->EnemyId().IsNormal()) {
                    const EnemyDropRateSettings& drops = enemy->DropSettings();
                    Arrivals.push_back({enemy->Position(), RunTime(),
                                        !drops.RandomDropWeights.empty() || !drops.GuaranteedDrop.empty()});
                }
            })
            .AddTo(Watching);
    }

    /// Whether each came in at a checkpoint of the room other than the first, which is the boss's own.
    bool AllCameInAwayFromTheBoss() const {
        const std::vector<Node*>& checkpoints =
            Resolve<ILevelBackgroundProvider>().SingleRoomBackgroundView()->SpawnPoints();
        return std::ranges::all_of(Arrivals, [&](const Arrival& arrival) {
            const auto at = std::ranges::find_if(
                checkpoints, [&](Node* point) { return Distance(point->Position(), arrival.Position) < 0.01F; });
            return at != checkpoints.end() && at != checkpoints.begin();
        });
    }

    /// The share of the hero's health that the fire of a rocket takes each second.
    float BurningDamageOfNextRocket() {
        float damage = -1;
        WaitUntil(
            [&] {
                for (GoblinMachineRocketProjectileView* rocket :
                     Field().GetAllInChildren<GoblinMachineRocketProjectileView>())
                    if (rocket->IsActive())
                        damage = rocket->GetNode()
                                     .Find("burningAreaRoot/effectView")
                                     ->Get<PlayerEnvironmentEffectView>()
                                     ->Damage();
                return damage >= 0;
            },
            "a rocket");
        return damage;
    }

    std::vector<Arrival> Arrivals;
};

/// One round of the knight's main rows: the gallop to where the hero stood, the swing through each hit area of the
/// sword in turn, the skeletons called up over the summons' last two thirds, and a window in which every hit counts
/// for more.
TEST_F(BossEventKnightMachineTest, TheDeathKnightChargesSwingsSummonsAndLiesOpen) {
    BossEventSettings event = EventOf(EnemyBossType::DeathKnight);
    BossDungeonChargeSwingSettings& knight = event.ChargeSwingBossSettings;
    knight.Phases = {{Knight::Charge, false},
                     {Knight::Attack, false},
                     {Knight::Summon, false},
                     {Knight::Vulnerable, false},
                     {Knight::Default, false}};
    knight.ChargeDuration = 0.5F;
    knight.AttackSwooshDuration = 0.6F;
    knight.SummonDuration = 1.5F;
    knight.AmountOfMinions = 3;
    knight.VulnerableDuration = 1;
    Fight(event);
    auto& rider = dynamic_cast<EnemyBossChargeSwingAttackView&>(*Boss.View);
    using Clips = EnemyBossChargeSwingAttackView::Animations;

    // The gallop makes for where the hero stood as it began, wherever he goes meanwhile.
    WaitUntil([&] { return Plays(Clips::ChargeRunning); }, "the gallop");
    const Vec2 target = Hero();
    Resolve<PlayerHeroView>().SetPosition(target + Vec2{6, 0});
    Step();
    ASSERT_GT(Distance(Hero(), target), 5);
    WaitUntil([&] { return Plays(Clips::SwordSwoosh); }, "the swing");
    EXPECT_LT(Distance(rider.Rigidbody().Position(), target), rider.MainCollider().Radius() + 0.2F);

    // Each area in turn, at the knight's attack damage, and none once the swing is over.
    std::vector<std::size_t> order;
    for (int frame = 0; frame < 120 && !Plays(Clips::Summon); ++frame) {
        for (std::size_t area = 0; area < rider.SwordColliders.size(); ++area) {
            const PlayerEnvironmentEffectView& zone = *rider.SwordColliders[area];
            if (zone.IsActive() && (order.empty() || order.back() != area)) {
                order.push_back(area);
                EXPECT_FLOAT_EQ(zone.Damage(), Boss.Model->GetAttackDamage());
            }
        }
        Step();
    }
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(std::ranges::none_of(rider.SwordColliders, [](auto* zone) { return zone->IsActive(); }));

    // The summons: the skeletons come over its last two thirds, at the checkpoints, with their drops.
    ASSERT_TRUE(Plays(Clips::Summon));
    const float summoned = RunTime();
    LogArrivals();
    WaitUntil([&] { return Gameplay().IsBossVulnerable().Value(); }, "the open window");
    EXPECT_NEAR(RunTime() - summoned, knight.SummonDuration, 0.05F);
    ASSERT_EQ(Arrivals.size(), 3U);
    for (std::size_t index = 0; index < Arrivals.size(); ++index) {
        EXPECT_NEAR(Arrivals[index].Time - summoned, knight.SummonDuration / 3 * (1 + 2 * index / 3.F), 0.05F);
        EXPECT_TRUE(Arrivals[index].Drops);
    }
    EXPECT_TRUE(AllCameInAwayFromTheBoss());

    // Open: he stands, and a hit scores the vulnerable multiple.
    const Vec2 stand = rider.Position();
    const double before = Score();
    Hit(100);
    const double vulnerableHit = Score() - before;
    Wait(0.5F);
    EXPECT_EQ(rider.Position(), stand);
    Wait(knight.VulnerableDuration);
    EXPECT_FALSE(Gameplay().IsBossVulnerable().Value());
    const double after = Score();
    Hit(100);
    EXPECT_NEAR(vulnerableHit / (Score() - after), Resolve<const EnemyConfig>().VulnerableDamageMultiplier, 1e-3);
}

TEST_F(BossEventKnightMachineTest, TheKnightRidesAfterTheHeroForHisTime) {
    BossEventSettings event = EventOf(EnemyBossType::DeathKnight);
    BossDungeonChargeSwingSettings& knight = event.ChargeSwingBossSettings;
    knight.Phases = {{Knight::FollowPlayer, true}, {Knight::Default, false}};
    knight.FollowPlayerDuration = 1;
    Fight(event);
    WaitUntil([&] { return Gameplay().IsBossEnraged().Value(); }, "the enraged ride");
    const float start = Distance(Boss.View->Position(), Hero());
    Wait(knight.FollowPlayerDuration + 0.2F);
    const Vec2 stop = Boss.View->Position();
    EXPECT_LT(Distance(stop, Hero()), start);
    Wait(1);
    EXPECT_EQ(Boss.View->Position(), stop) << "a Default row leaves him standing";
}

/// Rows whose steps take no time still lead on, one a frame, rather than taking the same row again and again.
TEST_F(BossEventKnightMachineTest, RowsOfNoLengthLeadOnToTheNext) {
    BossEventSettings event = EventOf(EnemyBossType::DeathKnight);
    BossDungeonChargeSwingSettings& knight = event.ChargeSwingBossSettings;
    knight.Phases = {{Knight::Idle, false}, {Knight::Vulnerable, false}, {Knight::FollowPlayer, true}};
    knight.IdleDuration = 0;
    knight.VulnerableDuration = 0;
    knight.FollowPlayerDuration = 5;
    Fight(event);
    WaitUntil([&] { return Gameplay().IsBossEnraged().Value(); }, "the third row", 2);
    EXPECT_TRUE(Plays(EnemyBossChargeSwingAttackView::Animations::ChargeRunning));
    EXPECT_FALSE(Gameplay().IsBossVulnerable().Value());
}

/// Each kind of shot takes its share of the hero's health, times the factor of the health bar, times the rage while
/// the machine rages.
TEST_F(BossEventKnightMachineTest, TheGoblinMachinesVolleysTakeTheirShareScaledAndEnraged) {
    const BossEventSettings kit = EventOf(EnemyBossType::GoblinMachine);
    const float rage = Resolve<const EnemyConfig>().EnragedDamagePercentageMultiplier;
    ASSERT_GT(rage, 1);
    for (const bool enraged : {false, true}) {
        for (const Machine attack : {Machine::AttackGatlingGun, Machine::AttackRocketVolley}) {
            BossEventSettings event = kit;
            event.GoblinMachineSettings.Phases = {{attack, enraged}};
            Fight(event);
            const BossDungeonGoblinMachineSettings& machine = event.GoblinMachineSettings;
            const float factor =
                Resolve<IBossEventChapterScalingModel>().EnemyBossPercentageAttackFactor() * (enraged ? rage : 1);
            if (attack == Machine::AttackGatlingGun)
                EXPECT_FLOAT_EQ(DamageOfNext<GoblinMachineGatlingProjectileView>(),
                                machine.GatlingGunDamagePercentage * factor);
            else
                EXPECT_FLOAT_EQ(BurningDamageOfNextRocket(), machine.RocketProjectileDamagePercentage * factor);
        }
    }
}

TEST_F(BossEventKnightMachineTest, TheGoblinMachinesShotsGrowWithTheHealthBarsBroken) {
    BossEventSettings event = EventOf(EnemyBossType::GoblinMachine);
    event.GoblinMachineSettings.Phases = {{Machine::AttackGatlingGun, false}};
    Fight(event);
    const IBossEventChapterScalingModel& scaling = Resolve<IBossEventChapterScalingModel>();
    const float first = DamageOfNext<GoblinMachineGatlingProjectileView>();
    const float firstFactor = scaling.EnemyBossPercentageAttackFactor();

    const IBossEventDamageTrackingModel& bars = Resolve<IBossEventDamageTrackingModel>();
    while (bars.CurrentHealthBarIndex().Value() < 2) {
        Hit(2000);
        Step();
    }
    const float factor = scaling.EnemyBossPercentageAttackFactor();
    ASSERT_GT(factor, firstFactor);
    EXPECT_FLOAT_EQ(DamageOfNext<GoblinMachineGatlingProjectileView>(first) / first, factor / firstFactor);
}

/// A salvo fires its count of bullets, and while the machine rages it turns to the hero after each.
TEST_F(BossEventKnightMachineTest, AnEnragedSalvoFiresItsCountAndKeepsTurningToTheHero) {
    BossEventSettings event = EventOf(EnemyBossType::GoblinMachine);
    BossDungeonGoblinMachineSettings& machine = event.GoblinMachineSettings;
    machine.Phases = {{Machine::AttackBoth, true}, {Machine::Idle, false}};
    machine.GatlingAmountOfShots = 6;
    machine.RocketLauncherAmountOfShots = 2;
    Fight(event);
    // Shots are pooled, so each one counts as it is shown.
    std::map<const Component*, bool> shown;
    int bullets = 0;
    int rockets = 0;
    const auto count = [&]<typename Shot>(int& fired) {
        for (Shot* shot : Field().GetAllInChildren<Shot>()) {
            if (shot->IsActive() && !std::exchange(shown[shot], true))
                ++fired;
            if (!shot->IsActive())
                shown[shot] = false;
        }
    };
    WaitUntil([&] { return Gameplay().IsBossEnraged().Value(); }, "the enraged row");
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        count.operator()<GoblinMachineGatlingProjectileView>(bullets);
        count.operator()<GoblinMachineRocketProjectileView>(rockets);
        const Vec2 toHero = Hero() - Boss.View->Rigidbody().Position();
        if (bullets > 0 && !toHero.IsZero())
            ASSERT_GT(Dot(Boss.View->Direction(), toHero.Normalized()), 0.99F) << "frame " << frame;
    }
    EXPECT_EQ(bullets, 6);
    EXPECT_EQ(rockets, 2);
}

TEST_F(BossEventKnightMachineTest, TheMachineStandsForItsDelayBeforeItFollows) {
    BossEventSettings event = EventOf(EnemyBossType::GoblinMachine);
    BossDungeonGoblinMachineSettings& machine = event.GoblinMachineSettings;
    machine.Phases = {{Machine::FollowPlayer, false}, {Machine::Idle, false}};
    machine.FollowPlayerInitialDelay = 1;
    machine.FollowPlayerDuration = 1;
    Fight(event);
    const Vec2 spawn = Boss.View->Position();
    const float begun = RunTime();
    // The first row begins a second after the wave.
    WaitUntil([&] { return Distance(Boss.View->Position(), spawn) > 0.01F; }, "the walk");
    EXPECT_NEAR(RunTime() - begun, 1 + machine.FollowPlayerInitialDelay, 0.1F);
    Wait(machine.FollowPlayerDuration + 0.1F);
    const Vec2 stop = Boss.View->Position();
    EXPECT_LT(Distance(stop, Hero()), Distance(spawn, Hero()));
    Wait(1);
    EXPECT_EQ(Boss.View->Position(), stop) << "an Idle row leaves it standing";
}

/// Behind its shield the machine sends a goblin every interval, the first at once, and scores nothing until the hero
/// has killed them all.
TEST_F(BossEventKnightMachineTest, TheShieldHoldsUntilTheGoblinsAreDead) {
    BossEventSettings event = EventOf(EnemyBossType::GoblinMachine);
    BossDungeonGoblinMachineSettings& machine = event.GoblinMachineSettings;
    machine.Phases = {{Machine::Shield, false}, {Machine::Idle, false}};
    machine.MinionAmount = 4;
    machine.SummonDuration = 2;
    Fight(event);
    LogArrivals();
    WaitUntil([&] { return Arrivals.size() == 4; }, "the fourth goblin");
    for (std::size_t index = 0; index < Arrivals.size(); ++index) {
        EXPECT_NEAR(Arrivals[index].Time - Arrivals.front().Time, 0.5F * static_cast<float>(index), 0.05F);
        EXPECT_FALSE(Arrivals[index].Drops) << "the goblins drop nothing";
    }
    const Vec2 hatch = Boss.View->Position();
    const double score = Score();
    Hit(500);
    EXPECT_EQ(Score(), score);
    Wait(3);
    EXPECT_EQ(Boss.View->Position(), hatch);
    for (const SpawnedEnemy& goblin : Resolve<IEnemySpawner>().SpawnedEnemies())
        if (goblin.Model->EnemyId().IsNormal())
            goblin.Model->Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = 1e6F});
    WaitUntil(
        [&] {
            Hit(1);
            return Score() > score;
        },
        "the shield to fall");
}

} // namespace
} // namespace brackwold
