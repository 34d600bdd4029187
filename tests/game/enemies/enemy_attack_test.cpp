/*
 * Plays out enemy attacks, death effects, explosions and colour overrides in a running game, plus
 * one config lookup that needs no run. The field tests spawn an attacker, let game time pass with
 * Wait, then look at what is on the field and what the hero or the neighbours have suffered. The
 * fixture's Hits counter and its frame-by-frame removal of other kinds of enemy tie that damage to
 * what the test spawned. Timing carries the meaning: the hero moves, or the enemy dies, at a set
 * moment of the attack.
 */
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/attacks/enemy_aim_line_view.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/attacks/enemy_attack_shot_project_view.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/deaths/on_death_enemy_effect_view.h"
#include "game/enemies/enemy_archetype_mapping_config.h"
#include "game/enemies/i_enemy_color_override_model.h"
#include "game/enemies/i_enemy_death_explosion_presenter.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_self_destruct_explosion_view.h"
#include "tests/game/enemies/quiet_field_fixture.h"

namespace brackwold {

namespace {

using enum EnemyAttackType;

// Times count from the spawn. CommitSeconds must fall while the warning still shows and before the
// hit lands; EndSeconds must leave room for the hit and for the warning to go.
struct AttackCase {
    EnemyAttackType Type;
    /// When its aim is fixed, and when all is over.
    float CommitSeconds;
    float EndSeconds;
    /// Where it starts from the hero.
    Vec2 Offset{0, 6};
};

class EnemyAttackTest : public QuietFieldTest, public testing::WithParamInterface<AttackCase> {
protected:
    // The aim line and the jump warning are searched for on the whole field, while the fuse
    // belongs to this enemy. The answer is about this enemy only while no other attacker is
    // present.
    bool IsWarned(const EnemyView& enemy) const {
        const Node* fuse = enemy.GetNode().Find("status/fuse");
        return Shown<EnemyAimLineView>() || Shown<JumpAttackWarningView>() || (fuse && fuse->IsActive());
    }
};

TEST_P(EnemyAttackTest, HitsAHeroWhoStaysAndMissesOneWhoLeaves) {
    const AttackCase attack = GetParam();
    // The dodging round comes first because Hits is not reset between rounds. It must leave the
    // counter at 0, and the second round must raise it; the other way round, the dodge would be
    // judged by the earlier hit.
    for (const bool dodges : {true, false}) {
        EnemyView& enemy = SpawnAttacker(attack.Offset, attack.Type);
        Wait(attack.CommitSeconds);
        EXPECT_TRUE(IsWarned(enemy));
        // The move comes after the commit, so an attack that still followed the hero would hit him
        // here.
        if (dodges)
            PutHero(Hero() + Vec2{3, 3});
        Wait(attack.EndSeconds - attack.CommitSeconds);

        EXPECT_EQ(Hits > 0, !dodges);
        EXPECT_FALSE(IsWarned(enemy));
        EXPECT_FALSE(enemy.Rigidbody().IsFrozen());
        // Clears the field for the next round, whose warnings and hits must come from its own
        // attacker.
        enemy.Model().Deactivate();
    }
}

TEST_P(EnemyAttackTest, FrostHoldsTheWindUpAndDeathEndsIt) {
    if (GetParam().Type == SelfDestruct)
        GTEST_SKIP() << "A lit fuse burns on in the frost.";
    EnemyView& enemy = SpawnAttacker({0, 6}, GetParam().Type);
    Wait(0.3f);
    // The frost lasts 10 s, longer than the longest EndSeconds of 2.8, so the enemy is still
    // frozen after the wait. An attack that ran on would have dropped its warning by then.
    Afflict(enemy.Model(), StatusEffectDto::Freeze(10, 1));
    Wait(GetParam().EndSeconds);
    EXPECT_TRUE(Shown<EnemyAimLineView>() || Shown<JumpAttackWarningView>());

    // No time passes between the kill and the checks, so the death itself has to take the warning
    // down.
    Kill(enemy.Model());
    EXPECT_FALSE(Shown<EnemyAimLineView>() || Shown<JumpAttackWarningView>());
    EXPECT_EQ(Hits, 0);
}

// The names come from the attack type and must be unique within the suite, so a type can be listed
// once. The self-destruct starts 1.5 units away, since its blast has to reach a hero who stands
// still.
INSTANTIATE_TEST_SUITE_P(Attacks, EnemyAttackTest,
                         testing::Values(AttackCase{DashEasy, 0.2f, 2.5f}, AttackCase{DashHard, 0.2f, 2},
                                         AttackCase{JumpCircular, 1.2f, 2.8f}, AttackCase{JumpCross, 1.2f, 2.8f},
                                         AttackCase{JumpCone, 1.2f, 2.8f}, AttackCase{ChargedShotLine, 1.2f, 2.8f},
                                         AttackCase{SelfDestruct, 1.2f, 2.8f, {0, 1.5f}}),
                         [](const auto& info) { return std::string(EnumName(info.param.Type)); });

TEST_F(QuietFieldTest, AFuseWarnsOfTheWholeBlastAndFillsAsItBurns) {
    const EnemyView& bomber = SpawnAttacker({0, 1.5f}, SelfDestruct);
    Wait(0.5f);
    const Node* fuse = bomber.GetNode().Find("status/fuse");
    ASSERT_TRUE(fuse);
    const float warned = fuse->WorldScale().X;
    const float burnt = fuse->Find("fill")->LocalScale().X;
    Wait(1);
    EXPECT_GT(fuse->Find("fill")->LocalScale().X, burnt);

    // 2.1 s have now passed since the spawn, and the blast must be on the field.
    Wait(0.6f);
    const auto* blast = Shown<EnemySelfDestructExplosionView>();
    ASSERT_TRUE(blast);
    const Node& area = *blast->GetNode().Find("blast");
    // The fuse's world scale is read as a radius: a fuse at scale 2 promises a blast that reaches
    // 2 units.
    EXPECT_NEAR(area.Require<CircleCollider>().Radius() * area.WorldScale().X, warned, 0.01f);
}

TEST_F(QuietFieldTest, AShotDoesNotInheritTheDamageOfTheLast) {
    auto& pool = Resolve<IViewPool<EnemyAttackShotProjectView>>();
    std::vector<float> damages;
    Events().OnPlayerDamaged().Subscribe([&](float damage) { damages.push_back(damage); }).AddTo(Watching);
    // Shots without, with and again without a damage of their own. A pooled view may be used
    // again, so a 0.3 left over from the second would show in the third.
    for (const std::optional<float> damage : {std::optional<float>(), {0.3f}, {}}) {
        const EnemyShot shot{Resolve<EnemyAttackConfig>().DefaultProjectile, Vec2::Down(), 10, 0, damage};
        pool.Spawn(Hero() + Vec2{0, 3}).MoveTowards(shot, &pool).Forget();
        Wait(0.6f);
    }
    // Stops the test unless three hits landed, as the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(damages.size(), 3u);
    EXPECT_GT(damages[1], damages[0]);
    EXPECT_EQ(damages[2], damages[0]);
}

TEST_F(QuietFieldTest, ARunawayKilledWhileStartledIsNotLeftPinned) {
    EnemyView& enemy = SpawnAttacker({0, 4}, RunAway);
    Wait(0.3f);
    EXPECT_TRUE(enemy.Rigidbody().IsFrozen());
    Kill(enemy.Model());
    EXPECT_FALSE(enemy.Rigidbody().IsFrozen());
    EXPECT_TRUE(enemy.ObstacleCollider().IsActive());
}

TEST_F(QuietFieldTest, ARunawayFleesWaitsOutOfSightAndVanishesUnmourned) {
    static const EnemySettings runner{.Type = EnemyNormalType::DarkGoblin3,
                                      .Stats = {.HitPoints = 100'000, .MovementSpeed = 8},
                                      .AttackType = RunAway};
    int deaths = 0;
    Events().OnEnemyDied().Subscribe([&] { ++deaths; }).AddTo(Watching);
    EnemyView& enemy = Spawn({5, 0}, runner);
    // The id tells the end of this life even if the model starts another at once, which IsActive
    // could miss.
    const int life = enemy.Model().ActivationId();
    Wait(4);
    const Vec2 hideout = enemy.Position();
    EXPECT_FALSE(enemy.IsVisible());
    Wait(0.5f);
    // At speed 8 a runner would cover about 4 units in this half second.
    EXPECT_LT(Distance(enemy.Position(), hideout), 0.01f);

    WaitUntil([&] { return enemy.Model().ActivationId() != life; }, "it to vanish", 8);
    EXPECT_EQ(deaths, 0);
}

TEST_F(QuietFieldTest, DeathAreasAfflictTheHeroWhileTheyLie) {
    using Ailment = bool (PlayerHeroView::*)() const;
    const std::pair<EnemyEffect, Ailment> cases[] = {{EnemyEffect::OnDeathFireArea, &PlayerHeroView::IsBurning},
                                                     {EnemyEffect::OnDeathPoisonArea, &PlayerHeroView::IsPoisoned},
                                                     {EnemyEffect::OnDeathFreezeArea, &PlayerHeroView::IsSlowed},
                                                     {EnemyEffect::OnDeathSlowNetArea, &PlayerHeroView::IsSlowed}};
    const PlayerHeroView& hero = Resolve<PlayerHeroView>();
    // With the hero at (0, 0), the first round moves him to (4, 0), kills the enemy at (4, 3) and
    // then puts him on that spot. The last two rounds share IsSlowed, so the net's round also
    // requires the slow of the freeze area to wear off within 0.1 s of leaving it.
    for (const auto& [effect, suffers] : cases) {
        PutHero(Hero() + Vec2{4, 0});
        Kill(SpawnAttacker({0, 3}, Default, effect).Model());
        Wait(0.1f);
        EXPECT_FALSE((hero.*suffers)());
        PutHero(Hero() + Vec2{0, 3});
        Wait(0.1f);
        EXPECT_TRUE((hero.*suffers)());
    }
    // The hero stays where the last net lies, so his slow has to end with the area.
    Wait(4.6f);
    EXPECT_FALSE(Shown<OnDeathEnemyEffectView>());
    EXPECT_FALSE(hero.IsSlowed());
}

TEST_F(QuietFieldTest, AnExplodingKillTakesHalfItsHealthFromNeighboursAndDoesNotChain) {
    const auto hitWith = [](DamageSourceType source) {
        return EnemyHitDto{.Source = source, .WeaponId = WeaponId::EvolutionArcaneStaff, .Damage = 1e8f};
    };
    // The victims below die at {0, 12}: the neighbour is 1.5 units away and the bystander 5.
    IEnemyModel& neighbour = SpawnAttacker({1.5f, 12}, Default).Model();
    IEnemyModel& bystander = SpawnAttacker({-5, 12}, Default).Model();
    // The secondary kill goes first, as it must leave the neighbour whole. The primary one then
    // costs it half the victim's 100'000 hit points, which takes it from 1.0 to 0.5.
    for (const auto& [source, left] :
         {std::pair{DamageSourceType::WeaponSecondary, 1.0f}, {DamageSourceType::WeaponPrimary, 0.5f}}) {
        IEnemyModel& victim = SpawnAttacker({0, 12}, Default).Model();
        Wait(0.1f);
        victim.Hit(hitWith(source));
        Wait(0.2f);
        EXPECT_NEAR(neighbour.HealthFraction(), left, 0.02f);
    }
    EXPECT_GT(bystander.HealthFraction(), 0.98f);
}

TEST_F(QuietFieldTest, AWeaponsExplosionReachesAsFarAsItsSizeSaysAndHitsOnce) {
    IEnemyModel& enemy = SpawnAttacker({4, 12}, Default).Model();
    Wait(0.1f);
    // The enemy is 4 units from the centre, out of reach at size 1 and within it at size 2. One
    // hit takes a quarter; a second would leave 0.5.
    for (const auto& [size, left] : {std::pair{1.0f, 1.0f}, {2.0f, 0.75f}}) {
        Resolve<IEnemyDeathExplosionPresenter>().SpawnExplosion("powerups/weapons/snow_cannon/snowball_blast",
                                                                Hero() + Vec2{0, 12}, enemy.MaxHp() / 4, size,
                                                                WeaponId::Bomb);
        Wait(0.8f);
        EXPECT_NEAR(enemy.HealthFraction(), left, 0.02f);
    }
}

TEST_F(QuietFieldTest, AColourOverrideReachesPresentAndLaterEnemiesUntilItIsCleared) {
    const Color tint{0, 1, 0, 1};
    const Rig& present = SpawnAttacker({0, 8}, Default).Animation().GetRig();
    // Set between the two spawns: the first rig must be recoloured in place, the second must take
    // the tint as it appears.
    Resolve<IEnemyColorOverrideModel>().SetColorOverride(tint);
    const Rig& later = SpawnAttacker({3, 8}, Default).Animation().GetRig();
    EXPECT_EQ(present.GetColor(), tint);
    EXPECT_EQ(later.GetColor(), tint);

    Resolve<IEnemyColorOverrideModel>().ClearColorOverride();
    EXPECT_EQ(later.GetColor(), Color::White());
}

TEST(EnemyArchetypeMappingConfigTest, AnArchetypeTakesItsPlaceInTheRoster) {
    using enum EnemyNormalType;
    EnemyArchetypeMappingConfig config{.GlobalEnemies = {Rat}};
    // Rat shares Goblin1's archetype, so its place in GlobalEnemies is what keeps it from becoming
    // a Scarab.
    config.Archetypes[Goblin1] = config.Archetypes[Rat] = {EnemyRole::Fodder, 0};
    config.Archetypes[Slime] = {EnemyRole::Fodder, 5};
    config.Archetypes[Ogre] = {EnemyRole::Elite, 0};
    AreaData area;
    area.Roster[EnemyRole::Fodder] = {Scarab, Mummy};

    // Slot 5 lies past a roster of two and must still give an entry, Mummy. Ogre stays because the
    // area has no elite roster, and Bat because it has no archetype.
    for (const auto& [type, shown] : {std::pair{Goblin1, Scarab}, {Slime, Mummy}, {Ogre, Ogre}, {Rat, Rat}, {Bat, Bat}})
        EXPECT_EQ(config.GetRemappedEnemy(type, area), shown) << EnumName(type);
}

} // namespace

} // namespace brackwold
