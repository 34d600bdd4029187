/*
 * Checks rules of timing, targeting and number that single weapons keep, using a firing range and
 * the views alive in the scene. Tests usually take the expected amounts and cooldowns from the
 * weapon itself, so a change of tuning moves the expectation along. Disarming after a shot freezes
 * the set of projectiles, and clearing the field or adding dummies then shows how those in flight
 * react.
 */
#include "engine/scene/scene.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/weapons/arcane_staff/arcane_staff_projectile_view.h"
#include "game/powerups/weapons/shared/damage_aura_view.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/run/weapon_range.h"
#include "tests/game/active_views.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class WeaponRulesTest : public GameTest {};

TEST_F(WeaponRulesTest, AnAuraTimesEachTargetAndGivesNoHitForSteppingOutAndIn) {
    WeaponRange range(*this, WeaponId::DivineAura);
    range.Weapon().Shoot();
    const float cooldown = range.Weapon().GetCurrentEffectValue(StatType::WeaponCooldown);
    EnemyView& dummy = range.SpawnDummy({2, 0});
    int hits = 0;
    const SerialDisposable counter(dummy.Model().OnEnemyDamaged().Subscribe([&] { ++hits; }));
    // Moves the dummy relative to where the hero stood when the lambda was made, waits a share of
    // the cooldown and returns the running total of hits, not those of this stay.
    const auto stayAt = [&, hero = Resolve<PlayerHeroView>().Position()](float distance, float cooldowns) {
        dummy.SetPosition(hero + Vec2{distance, 0});
        Wait(cooldown * cooldowns);
        return hits;
    };

    // In units of the cooldown, the first hit falls at about 0. At 0.4 the dummy steps back in,
    // still on its old timer, so nothing happens by 0.8; the second hit falls at 1.0, within the
    // stay that ends at 1.2. After 1.5 outside the timer has run out and the return is hit at
    // once.
    EXPECT_EQ(stayAt(2, 0.2f), 1);
    EXPECT_EQ(stayAt(8, 0.2f), 1);
    EXPECT_EQ(stayAt(2, 0.4f), 1);
    EXPECT_EQ(stayAt(2, 0.4f), 2);
    EXPECT_EQ(stayAt(8, 1.5f), 2);
    EXPECT_EQ(stayAt(2, 0.2f), 3);
}

TEST_F(WeaponRulesTest, AnAuraMakesWayForItsEvolution) {
    WeaponRange range(*this, WeaponId::DivineAura);
    range.Weapon().MaxOut();
    Wait(1);
    Resolve<IPowerUpsPool>().Weapon(WeaponId::EvolutionDivineAura).Upgrade();
    Wait(1);

    const auto auras = ActiveViews<DamageAuraView>(*this);
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(auras.size(), 1);
    EXPECT_EQ(auras[0]->Dto().WeaponId, WeaponId::EvolutionDivineAura);
}

TEST_F(WeaponRulesTest, EvolvedBeamsStayOnAnEnemyUpToTheirCapAndEndWithIt) {
    WeaponRange range(*this, WeaponId::EvolutionArcaneStaff);
    range.SpawnDummy({5, 0});
    // After more than six shots, beams that piled up with each volley would exceed the amount of a
    // single one.
    WaitUntil([&] { return range.Shots() > 6; }, "several volleys");
    EXPECT_EQ(ActiveViews<ArcaneStaffProjectileView>(*this).size(), range.Weapon().CreateShotDto().ProjectileAmount);

    range.ClearField();
    Step(2);
    EXPECT_TRUE(ActiveViews<ArcaneStaffProjectileView>(*this).empty());
}

TEST_F(WeaponRulesTest, EvolvedBoltsComeTwiceAndStayOnTheScreen) {
    WeaponRange range(*this, WeaponId::EvolutionArcaneWand);
    range.SpawnDummy({8, 0});
    Step(2);
    const int targets = range.Weapon().CreateShotDto().EnemyTargets.Count();
    range.Weapon().Shoot();
    // Disarming leaves just this volley, and clearing the field takes its targets away, so the
    // bolts must last 2 s on their own.
    range.Disarm();
    range.ClearField();
    Wait(2);

    const auto bolts = ActiveViews<PooledProjectileView>(*this);
    ASSERT_GT(targets, 0);
    EXPECT_EQ(bolts.size(), 2 * targets);
    // The absolute value holds both sides to the right edge, with 1 unit of slack.
    for (const PooledProjectileView* bolt : bolts)
        EXPECT_LT(std::abs(bolt->Position().X), Resolve<GameCameraView>().Bounds().Max.X + 1);
}

TEST_F(WeaponRulesTest, AnEvolvedIceBoltBurstsOnThoseBesideItsLastTarget) {
    WeaponRange range(*this, WeaponId::EvolutionIceWand);
    range.SpawnDummy({5, 0});
    Step(2);
    range.Weapon().Shoot();
    range.Disarm();
    // Added once the shot is away, 2 behind the first dummy. The bystander stands 1.9 off the line
    // of fire and about 1.96 from this one, so a straight flight misses it and a burst here
    // reaches it.
    range.SpawnDummy({7, 0});
    const IEnemyModel& bystander = range.SpawnDummy({6.5f, 1.9f}).Model();
    Wait(1);
    EXPECT_LT(bystander.CurrentHp(), bystander.MaxHp());
}

TEST_F(WeaponRulesTest, DartsLeaveOneByOneInPairsThatFanOut) {
    WeaponRange range(*this, WeaponId::PoisonDarts);
    range.Weapon().MaxOut();
    const Vec2 ahead = Resolve<PlayerHeroView>().Direction();
    range.Weapon().Shoot();
    EXPECT_EQ(ActiveViews<PooledProjectileView>(*this).size(), 1);
    Wait(0.4f);

    std::vector<long> headings;
    // Adding 360 before the remainder keeps headings positive: -16 becomes 344, and 0 becomes 360
    // and then 0.
    for (const PooledProjectileView* dart : ActiveViews<PooledProjectileView>(*this))
        headings.push_back(std::lround(SignedAngle(dart->GetNode().Right(), ahead) + 360) % 360);
    // Three pairs of opposite darts, turned by 0, 8 and -16 degrees. The order matters too, as
    // vectors compare element by element.
    EXPECT_EQ(headings, (std::vector<long>{0, 180, 8, 188, 344, 164}));
}

} // namespace

} // namespace brackwold
