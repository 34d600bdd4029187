/*
 * Stages bosses in the boss room and checks that they go through their attacks, can be killed or
 * left in the middle of a step, and leave nothing behind. BossTest's constructor enters the room,
 * protects the hero and starts clearing minions. A test then calls Stage, or Restage when it
 * stages several in turn, and follows the fight by waiting for animation clips. EveryBossTest runs
 * for each row of Rounds, and the tests on BossTest alone check rules of single bosses.
 */
#include "base/frame/frame_loop.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "game/enemies/bosses/charge_swing/enemy_boss_charge_swing_attack_view.h"
#include "game/enemies/bosses/fire_lord/enemy_boss_fire_lord_views.h"
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_view.h"
#include "game/enemies/bosses/i_boss_health_model.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_view.h"
#include "game/enemies/bosses/storm_elemental/enemy_boss_storm_elemental_views.h"
#include "game/enemies/bosses/storm_elemental/storm_attack_picker.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/custom_damageable_view.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/modifiers/player_environment_effect_view.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/scenes.h"
#include "playtest/run/boss_fights.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

/// The clips by which a boss's round is known, in order, up to the first of the next round.
struct BossRound {
    EnemyBossType Type;
    std::vector<std::string_view> Clips;
};

// Neighbouring clips in a round must differ, because WaitForClip accepts a clip that is already
// playing and could not tell a repeat from the clip before it.
const std::vector<std::string_view> WormClips{"disappearing", "ice cube",      "disappearing",
                                              "beam",         "beam rotation", "ice cube"};

const std::vector<std::string_view> DragonClips{"flying", "fireball", "heat wave", "flying"};
// Names are compared letter by letter, so "swoord swoosh" has to stay as the rig spells it.
const std::vector<std::string_view> RiderClips{"charge attack - preparation phase", "charge attack - running",
                                               "swoord swoosh", "summon", "idle"};

const BossRound Rounds[] = {
    {EnemyBossType::Spider, {"walking", "eggs", "spit", "walking"}},
    {EnemyBossType::FrostWorm, WormClips},
    {EnemyBossType::EarthWorm, WormClips},
    {EnemyBossType::Kraken, {"idle", "spawn", "hide", "appear", "idle"}},
    {EnemyBossType::GoblinMachine,
     {"walk", "aim_gatling_gun", "attack_gatling_gun", "aim_rocket_launcher", "attack_rocket_launcher",
      "reinforcements", "walk"}},
    {EnemyBossType::StormElemental, {"whirlwind summon", "lightning summon", "whirlwind summon"}},
    {EnemyBossType::KingOfTheApes, {"walk", "throw", "Idle", "jump", "slapping", "walk"}},
    {EnemyBossType::Dragon, DragonClips},
    {EnemyBossType::ThunderDragon, DragonClips},
    {EnemyBossType::FireLord, {"idle", "attack", "spawn", "idle"}},
    {EnemyBossType::Slime, {"walk", "idle", "jump", "walk"}},
    {EnemyBossType::DeathKnight, RiderClips},
    {EnemyBossType::Samurai, RiderClips},
    {EnemyBossType::PlagueDoctor, {"walk", "attack", "spawn", "throw", "spawn", "walk"}},
};

/// A hero who stands still in the boss room, and neither dies nor levels up.
class BossTest : public GameTest {
protected:
    BossTest() {
        EnterBossRoom(*this);
        KeepHeroAlive(*this).AddTo(Watching);
        OnFrame().Subscribe([this] { DismissMinions(); }).AddTo(Watching);
    }

    // The type is noted for DismissMinions, which treats the slime's fight differently.
    void Stage(EnemyBossType type) {
        _staged = type;
        Boss = StageBoss(*this, type);
    }

    /// In a new run, if a boss has been staged already.
    void Restage(EnemyBossType type) {
        if (Boss.View) {
            Restart();
            EnterBossRoom(*this);
        }
        Stage(type);
    }

    IEnemySpawner& Spawner() const { return Resolve<IEnemySpawner>(); }

    // The clip may play on track 0 or 1, and an empty track counts as not playing it. A clip that
    // began before the call is accepted at once.
    void WaitForClip(std::string_view clip) {
        const auto plays = [&](int track) {
            const TrackEntryPtr entry = Boss.View->Animation().GetRig().State().Current(track);
            return entry && entry->Name() == clip;
        };
        WaitUntil([&] { return plays(0) || plays(1); }, clip);
    }

    /// A moment into the last of these steps, in a new run.
    void PlayUpTo(std::span<const std::string_view> clips, EnemyBossType type) {
        Restage(type);
        for (const std::string_view clip : clips)
            WaitForClip(clip);
        // The short wait puts the test inside the step and not on its first frame.
        Wait(0.3f);
    }

    // The share is of full health, so Strike(100) deals a hundred times what the boss can have.
    void Strike(float shareOfHealth) const {
        Boss.Model->Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = shareOfHealth * Boss.Model->MaxHp()});
    }

    /// Out of the way of whatever is in flight, so that nothing ends on the hero.
    void StepAside() const {
        // Moves the hero three units at a right angle to the line from the boss. With the boss at
        // (0, 4) and the hero at (0, 0), away is (0, -4), side becomes (1, 0) and the hero lands
        // on (3, 0).
        PlayerHeroView& hero = Resolve<PlayerHeroView>();
        const Vec2 away = hero.Position() - Boss.View->Position();
        // A hero exactly on the boss gives a zero vector, which has no direction to turn, so right
        // is taken.
        const Vec2 side = away.IsZero() ? Vec2::Right() : Vec2(-away.Y, away.X).Normalized();
        const Vec2 spot = hero.Position() + side * 3;
        hero.SetPosition({std::clamp(spot.X, -4.0f, 4.0f), spot.Y});
    }

    std::vector<IEnemyModel*> Living(EnemyId id) const {
        std::vector<IEnemyModel*> found;
        // An enemy can be dead and still be listed by the spawner, so both the id and the state
        // are checked.
        for (const SpawnedEnemy& enemy : Spawner().SpawnedEnemies()) {
            if (enemy.Model->EnemyId() == id && !enemy.Model->IsDead())
                found.push_back(enemy.Model);
        }
        return found;
    }

    // The node that holds the hero. The hazards, the portal and the cracks are searched for
    // beneath it.
    Node& Field() const { return *Resolve<PlayerHeroView>().GetNode().Parent(); }

    bool HasHazards() const {
        return std::ranges::any_of(Field().GetAllInChildren<PlayerEnvironmentEffectView>(), &Component::IsActive);
    }

    SpawnedEnemy Boss;
    // Tests that need the minions alive clear this after Stage.
    bool DismissesMinions = true;
    // Owns the hero's protection, the clearing of minions and the tests' own subscriptions, so
    // disposing of it ends them all together.
    Disposer Watching;

private:
    void DismissMinions() {
        constexpr int FramesToLive = 20;
        // Called on every frame but acts on every twentieth, so a minion lives for a short while
        // and the boss's summoning still runs its course. The spawner is only tried for, since
        // frames also pass in scenes that have none.
        if (!DismissesMinions || ++_frame % FramesToLive != 0 || !TryResolve<IEnemySpawner>())
            return;
        // The loop goes over a copy, because deactivating an enemy may change the spawner's own
        // list.
        for (const SpawnedEnemy& enemy : std::vector(Spawner().SpawnedEnemies())) {
            // The kraken's tentacles and the dragon's fireballs carry the Custom id too and belong
            // to their fights, so Custom enemies are dismissed in the slime's fight alone.
            const bool isSplitSlime = _staged == EnemyBossType::Slime && enemy.Model->EnemyId() == EnemyId::Custom();
            if (enemy.Model->EnemyId().IsNormal() || isSplitSlime)
                enemy.Model->Deactivate();
        }
    }

    EnemyBossType _staged{};
    int _frame = 0;
};

class EveryBossTest : public BossTest, public testing::WithParamInterface<BossRound> {};

TEST_P(EveryBossTest, GoesThroughItsRoundAndHurtsAHeroWhoStandsStill) {
    int hits = 0;
    // Subscribed before the boss is staged, so that hits from its first step count as well.
    Resolve<IGameEventsModel>().OnPlayerDamaged().Subscribe([&] { ++hits; }).AddTo(Watching);
    Stage(GetParam().Type);
    for (const std::string_view clip : GetParam().Clips)
        WaitForClip(clip);
    // The spider hurts only through her brood, which this hero is spared, and the fire lord's cracks are not aimed.
    if (GetParam().Type != EnemyBossType::Spider && GetParam().Type != EnemyBossType::FireLord)
        EXPECT_GT(hits, 0);
}

TEST_P(EveryBossTest, DiesInAnyStepAndLeavesNothing) {
    const std::span clips = GetParam().Clips;
    // The last clip already belongs to the next round and is not tested as a step. For the
    // spider's four clips the boss is killed in "walking", in "eggs" and in "spit".
    for (std::size_t steps = 1; steps < clips.size(); ++steps) {
        SCOPED_TRACE(clips[steps - 1]);
        PlayUpTo(clips.first(steps), GetParam().Type);
        // The handle turns false once the view is destroyed, so it can still be asked after the
        // boss has gone.
        const Handle<EnemyView> view = Boss.View;
        // Some steps shield the boss, and the strike has to kill in every one of them.
        Boss.Model->SetInvulnerable(false);
        Strike(100);
        StepAside();
        // Its loot may bring a level-up, which stops the clock.
        for (int frame = 0; view && frame < 600; ++frame) {
            // Taking the first option closes the level-up and lets the clock run again, without
            // which the boss's death would never finish.
            if (Find("option1")) {
                Tap("option1");
                Wait(1);
            }
            Step();
        }
        // Two more frames let what the death set off be removed before the leftovers are counted.
        Step(2);
        EXPECT_FALSE(view);
        EXPECT_EQ(Spawner().EnemyCount(), 0);
        EXPECT_FALSE(HasHazards());
    }
}

TEST_P(EveryBossTest, CanBeLeftInAnyStep) {
    const std::span clips = GetParam().Clips;
    for (std::size_t steps = 1; steps < clips.size(); ++steps) {
        PlayUpTo(clips.first(steps), GetParam().Type);
        const Handle<EnemyView> view = Boss.View;
        // Nobody kills the boss here; the change of scene alone has to take its view down,
        // whatever the attack was doing.
        EnterScene(*this, SceneIndex::Savegame);
        EXPECT_FALSE(view);
    }
}

// The boss's type becomes the test's name. Names must be unique within a suite, so a type can have
// only one row in Rounds.
INSTANTIATE_TEST_SUITE_P(, EveryBossTest, testing::ValuesIn(Rounds),
                         [](const auto& row) { return fmt::format("{}", row.param.Type); });

// A boss added to the configuration without a row in Rounds would be passed over by the tests
// above, so it fails here.
TEST_F(BossTest, EveryBossOfTheCatalogueHasARound) {
    for (const EnemyBossType type : Resolve<EnemyCollectionConfig>().BossesByType.Keys())
        EXPECT_NE(std::ranges::find(Rounds, type, &BossRound::Type), std::end(Rounds)) << fmt::format("{}", type);
}

TEST_F(BossTest, TheRigsThatReturnInTheBossEventHaveEveryClipThatItPlays) {
    using Rider = EnemyBossChargeSwingAttackView::Animations;
    using Elemental = EnemyBossStormElementalView::Animations;
    using Ape = EnemyBossKingOfTheApesView::Animations;
    using Machine = EnemyBossGoblinMachineView::Animations;
    // The names come from the views' own constants, so a constant that no longer matches its rig
    // is found without playing the attack.
    const std::pair<EnemyBossType, std::vector<std::string_view>> rigs[] = {
        {EnemyBossType::DeathKnight,
         {Rider::Idle, Rider::Summon, Rider::SwordSwoosh, Rider::ChargePrepare, Rider::ChargeRunning}},
        {EnemyBossType::StormElemental, {Elemental::Idle, Elemental::Attack, Elemental::Teleport, Elemental::Knockout}},
        {EnemyBossType::KingOfTheApes,
         {Ape::Idle, Ape::Jump, Ape::SlappingGround, Ape::Walk, Ape::Throw, Ape::Knocked}},
        {EnemyBossType::GoblinMachine,
         {Machine::Vibrate, Machine::Walk, Machine::Vulnerable, Machine::Reinforcements, Machine::ActivateRage,
          Machine::AttackRocketLauncher, Machine::AttackGatlingGun, Machine::AimRocketLauncher,
          Machine::AimGatlingGun}},
    };
    for (const auto& [type, clips] : rigs) {
        Restage(type);
        for (const std::string_view clip : clips)
            EXPECT_TRUE(Boss.View->Animation().GetRig().HasClip(clip)) << fmt::format("{}: {}", type, clip);
    }
}

TEST_F(BossTest, TheKrakenStaysOutOfReachWhileAMinionLivesAndItsTentaclesDieEvenIfTheyCannotBeHurt) {
    Stage(EnemyBossType::Kraken);
    DismissesMinions = false;
    WaitForClip("hide");
    // The kraken would have had time to come back in these two seconds, but a living tentacle
    // keeps it hidden and without a collider.
    Wait(2);
    EXPECT_FALSE(Boss.View->IsVisible());
    EXPECT_FALSE(Boss.View->MainCollider().IsEnabled());

    IEnemyModel& tentacle = *Spawner().SpawnedEnemies().front().Model;
    ASSERT_EQ(tentacle.EnemyId(), EnemyId::Custom());
    // Ordinary damage can no longer kill the tentacle, so its death has to follow from the
    // kraken's.
    tentacle.SetInvulnerable(true);
    Strike(100);
    EXPECT_TRUE(tentacle.IsDead());
}

TEST_F(BossTest, BreakingThePortalKnocksTheShieldedElementalOutWhereItStands) {
    Stage(EnemyBossType::StormElemental);
    const Vec2 start = Boss.View->Position();
    WaitForClip("lightning summon");
    // The shield takes even a hundredfold strike, so only the portal opens the way to the boss.
    Strike(100);
    ASSERT_FALSE(Boss.Model->IsDead());

    ShootDto shot;
    shot.ProjectileDamage = Boss.Model->MaxHp();
    // The damage goes to the portal's own target and equals the boss's full health.
    Field().GetInChildren<EnemyBossStormElementalPortalView>()->Target->ApplyDamage(shot);
    WaitForClip("knockout");
    // The elemental also teleports in its fight, so its place is compared exactly to show that the
    // knockout did not move it.
    EXPECT_EQ(Boss.View->Position(), start);
    Strike(100);
    EXPECT_TRUE(Boss.Model->IsDead());
}

TEST_F(BossTest, FireballsKeepBouncingAboutTheRoom) {
    Stage(EnemyBossType::Dragon);
    // Neither the dragon nor its fireball may die while the distance is measured.
    Boss.Model->SetInvulnerable(true);
    WaitUntil([&] { return !Living(EnemyId::Custom()).empty(); }, "a fireball");
    IEnemyModel& fireball = *Living(EnemyId::Custom()).front();
    fireball.SetInvulnerable(true);
    constexpr int Frames = 500;
    Step();
    // Adds up the distance of each frame. The distance from start to end would shrink whenever the
    // ball bounced back.
    float way = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        const Vec2 before = fireball.Position();
        Step();
        way += Distance(before, fireball.Position());
        ASSERT_LT(std::abs(fireball.Position().X), 12);
    }
    // The full way is speed times 500 frames times the length of a frame. A tenth is allowed for
    // bounces, where the straight line between two frames is shorter than the path flown.
    EXPECT_GT(way, 0.9f * fireball.MovementSpeed() * Frames * FrameLoop::Current().DeltaTime());
}

TEST_F(BossTest, TheFireLordsCracksWarnBeforeTheyHurtAndHeKeepsOnlySoManyGolems) {
    int hits = 0;
    Resolve<IGameEventsModel>().OnPlayerDamaged().Subscribe([&] { ++hits; }).AddTo(Watching);
    Stage(EnemyBossType::FireLord);
    DismissesMinions = false;
    WaitUntil([&] { return Field().GetInChildren<FireLordCrackView>() != nullptr; }, "a crack");
    const Node& crack = Field().GetInChildren<FireLordCrackView>()->GetNode();
    // Five units along the crack's own direction puts the hero on its line, where it is bound to
    // hurt.
    Resolve<PlayerHeroView>().SetPosition(crack.Position() + Vec2::FromAngle(crack.Rotation()) * 5);
    // Nothing may hit in the first half second, and by 1.2 seconds the crack must have hurt.
    Wait(0.5f);
    EXPECT_EQ(hits, 0);
    Wait(0.7f);
    EXPECT_GT(hits, 0);

    std::vector<EnemyId> summoned;
    Resolve<IGameEventsModel>()
        .OnEnemySpawned()
        .Subscribe([&](IEnemyModel* minion) { summoned.push_back(minion->EnemyId()); })
        .AddTo(Watching);
    WaitForClip("idle");
    // The list is complete once "idle" plays. This also ends the hero's protection, so it comes
    // after the last part of the fight.
    Watching.Dispose();
    const EnemyId imp = EnemyId::Normal(EnemyNormalType::Imp);
    EXPECT_EQ(summoned, (std::vector{EnemyId::Normal(EnemyNormalType::FireGolem), imp, imp, imp, imp}));
}

TEST_F(BossTest, TheSlimeSplitsThriceAndItsBarEmptiesWithTheLastOfTheFamily) {
    Stage(EnemyBossType::Slime);
    DismissesMinions = false;
    const ReactiveProperty<float>& bar = Resolve<IBossHealthModel>().Fraction();
    Strike(100);
    // One slime becomes two, and then each becomes three: 2 * 3 = 6 and 6 * 3 = 18. The first two
    // generations share the Custom id, and the last is of the normal kind.
    for (const auto& [id, count] :
         {std::pair{EnemyId::Custom(), 2u}, {EnemyId::Custom(), 6u}, {EnemyId::Normal(EnemyNormalType::Slime), 18u}}) {
        EXPECT_GT(bar.Value(), 0.02f);
        // Collected before the blows fall, so the children that a blow brings out wait for the
        // next pass. The count also shows that the generation before is dead.
        const std::vector<IEnemyModel*> generation = Living(id);
        ASSERT_EQ(generation.size(), count);
        for (IEnemyModel* slime : generation)
            slime->Hit({.Source = DamageSourceType::WeaponSecondary, .Damage = 100 * slime->MaxHp()});
    }
    EXPECT_NEAR(bar.Value(), 0, 0.001f);
}

TEST(StormAttackPickerTest, TurnsTheThirdOfAKindIntoTheOther) {
    using enum StormAttack;
    // Draws up to 50 mean lightning and those from 51 a whirlwind. After 50 and 0 the draw of 7
    // would be a third strike, so it is turned into a whirlwind. The turned one does not count
    // towards a new row: 51 and 99 both stay whirlwinds, and 3 is a strike by its own draw.
    StormAttackPicker picker;
    for (const auto& [draw, attack] : {std::pair{50, LightningStrike},
                                       {0, LightningStrike},
                                       {7, Whirlwind},
                                       {51, Whirlwind},
                                       {99, Whirlwind},
                                       {3, LightningStrike}})
        EXPECT_EQ(picker.Pick(draw), attack) << draw;
}

} // namespace

} // namespace brackwold
