/*
 * Checks the flight, timing and reach of the blades, bows, mines, bombs and boomerangs. Each test
 * builds a WeaponRange, fires by hand and reads the active views or the damage done to dummies
 * placed around the hero. Many disarm the weapon after the shot under test, so that its clock adds
 * no more. Where a shot must be told apart from the hero's own position, the hero is moved after
 * the launch.
 */
#include "engine/scene/scene.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/areas/weapon_burning_area_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/bomb/bomb_projectile_view.h"
#include "game/powerups/weapons/crossbow/crossbow_projectile_views.h"
#include "game/powerups/weapons/explosive_mines/explosive_mines_projectile_view.h"
#include "game/powerups/weapons/shared/returning_projectile_view.h"
#include "game/powerups/weapons/shared/slash_view.h"
#include "game/powerups/weapons/sword/sword_presenter.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/run/weapon_range.h"
#include "tests/game/active_views.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/game_fixture.h"

#include <numbers>

namespace brackwold {

namespace {

class PhysicalWeaponsTest : public GameTest {
protected:
    PlayerHeroView& Hero() { return Resolve<PlayerHeroView>(); }
};

TEST_F(PhysicalWeaponsTest, TheSwordSparesWhoStandsBehindUntilTheKnightsThirdShotOrForGoodWithAnIntervalOf0) {
    for (const int interval : {3, 0}) {
        WeaponRange range(*this, WeaponId::Sword, WeaponKit::FirstForgeOptions);
        const ChangedTuning settings(Resolve<const SwordSettings>());
        settings->WhirlwindInterval = interval;
        range.SpawnDummy(Hero().Direction() * -3.5f);
        for (int shot = 1; shot <= 6; ++shot) {
            range.Weapon().Shoot();
            Wait(0.15f);
            // Damage adds up, so once the third shot has swept behind the hero the condition stays
            // true for shots 4 to 6. With an interval of 0 the dummy must remain unhurt through
            // all six.
            EXPECT_EQ(range.Damage() > 0, interval != 0 && shot >= 3) << "interval " << interval << ", shot " << shot;
        }
    }
}

TEST_F(PhysicalWeaponsTest, TheKatanaCutsLeftThenRightAndRestsDuringTheUltimate) {
    WeaponRange range(*this, WeaponId::Katana, WeaponKit::FirstForgeOptions);
    const auto sideOfLastCut = [&] {
        // Negative means left of the hero and positive means right. The last view in the list is
        // taken as the latest cut.
        return Dot(ActiveViews<SlashView>(*this).back()->Position() - Hero().Position(), Hero().Right());
    };
    range.Weapon().Shoot();
    EXPECT_LT(sideOfLastCut(), 0);
    // One shot makes both cuts; the second follows after a short delay.
    Wait(0.15f);
    EXPECT_GT(sideOfLastCut(), 0);

    Resolve<IPlayerChargedEffectModel>().FullCharge();
    // Gives the earlier cuts time to vanish. Otherwise the list could still hold them, and its
    // being empty would say nothing about the shot fired now.
    Wait(0.3f);
    range.Weapon().Shoot();
    EXPECT_TRUE(ActiveViews<SlashView>(*this).empty());
}

TEST_F(PhysicalWeaponsTest, AShadowStepBeginsWithASweepAndRunsOut) {
    WeaponRange range(*this, WeaponId::Scythe, WeaponKit::FirstForgeOptions);
    const auto& step =
        *Resolve<IStatModifierPool>().ToggleableUniqueEffects().GetValue(UniqueEffectType::ReaperShadowStep);
    // The number of sweeps it takes is left open, up to 200. If the step has not begun by then,
    // the first check below fails.
    for (int shot = 0; shot < 200 && !step.Enabled().Value(); ++shot)
        range.Weapon().Shoot();
    // Another sweep could start the step anew, so the weapon has to be silent while its time runs
    // out. The step must last more than 1.5 seconds and less than 2.5.
    range.Disarm();

    Wait(1.5f);
    EXPECT_TRUE(step.Enabled().Value());
    Wait(1);
    EXPECT_FALSE(step.Enabled().Value());
}

TEST_F(PhysicalWeaponsTest, TheBowsChevronHitsOnceHoweverManyArrowsItShows) {
    WeaponRange range(*this, WeaponId::HuntingBow);
    range.Weapon().MaxOut();
    int hits = 0;
    // Stands 1.8 units to the side of the line of fire, where a wing of the chevron passes and not
    // its tip.
    EnemyView& dummy = range.SpawnDummy(Hero().Direction() * 5 + Hero().Right() * 1.8f);
    const SerialDisposable counter(dummy.Model().OnEnemyDamaged().Subscribe([&] { ++hits; }));
    range.Weapon().Shoot();
    Wait(0.5f);

    EXPECT_EQ(hits, 1);
}

TEST_F(PhysicalWeaponsTest, AMineSlidesOffAStandingHeroAndBlastsFurtherThanItFeels) {
    WeaponRange range(*this, WeaponId::ExplosiveMines);
    const float radius = range.Weapon().GetCurrentEffectValue(StatType::WeaponArea);
    range.Weapon().Shoot();
    Wait(0.4f);
    const auto mines = ActiveViews<ExplosiveMinesProjectileView>(*this);
    ASSERT_EQ(mines.size(), 1);
    range.Disarm();
    const Vec2 offset = mines[0]->Position() - Hero().Position();
    // The mine comes to rest about one weapon radius from the hero who dropped it, give or take 11
    // percent.
    EXPECT_NEAR(offset.Length(), radius, radius * 0.11f);

    // A full radius beyond the mine: with a radius of 2, the mine lies 2 units from the hero and
    // this dummy 4. That is too far to set the mine off, as the lack of damage shows, but still
    // within its blast.
    EnemyView& bystander = range.SpawnDummy(offset + offset.Normalized() * radius);
    bool isBystanderHit = false;
    const SerialDisposable watch(bystander.Model().OnEnemyDamaged().Subscribe([&] { isBystanderHit = true; }));
    Wait(0.3f);
    EXPECT_EQ(range.Damage(), 0);
    // Placed on the mine itself to trigger it.
    range.SpawnDummy(offset);
    Wait(0.3f);
    EXPECT_TRUE(isBystanderHit);
}

TEST_F(PhysicalWeaponsTest, CrossbowBoltsAreCappedAndStayOnScreen) {
    WeaponRange range(*this, WeaponId::Crossbow);
    for (int shot = 0; shot < 40; ++shot)
        range.Weapon().Shoot();
    Wait(2);

    const auto bolts = ActiveViews<CrossbowProjectileView>(*this);
    // Forty volleys must put out at least as many bolts as the cap allows for this to hold. The
    // bolts are still flying after 2 seconds, so it is the cap that limits them and not their age.
    EXPECT_EQ(bolts.size(), 50);
    const Rect screen = Resolve<GameCameraView>().Bounds().Expanded(1);
    EXPECT_TRUE(std::ranges::all_of(bolts, [&](const auto* bolt) { return screen.Contains(bolt->Position()); }));
}

TEST_F(PhysicalWeaponsTest, TwinWingsCarryTheWholeShotAndAreNotDoubledByAnother) {
    WeaponRange range(*this, WeaponId::EvolutionCrossbow, WeaponKit::FirstForgeOptions);
    range.Weapon().Shoot();
    range.Weapon().Shoot();

    const ShootDto shot = range.Weapon().CreateShotDto();
    const auto bolts = ActiveViews<CrossbowEvolutionProjectileView>(*this);
    // The second shot finds the wings already out and adds no further pair.
    ASSERT_EQ(bolts.size(), 2);
    // The damage of all the shot's projectiles is gathered in each wing: 3 projectiles of 10 would
    // give a wing of 30.
    EXPECT_FLOAT_EQ(bolts[0]->Dto().ProjectileDamage,
                    shot.ProjectileDamage * static_cast<float>(shot.ProjectileAmount));
}

TEST_F(PhysicalWeaponsTest, EachRocketBurstsIntoThreeBombsThatDoNotBurn) {
    WeaponRange range(*this, WeaponId::EvolutionBomb, WeaponKit::FirstForgeOptions);
    const auto countBombs = [&](bool burning) {
        // Rockets and the bombs they release share one view type, so the burn effect in their dto
        // is what tells them apart.
        return std::ranges::count(ActiveViews<BombProjectileView>(*this), burning, [](const auto* bomb) {
            return bomb->Dto().StatusEffects.HasEffectType(StatusEffectType::Burn);
        });
    };
    range.Weapon().Shoot();
    EXPECT_EQ(countBombs(true), 0) << "It fires without a target";

    range.SpawnDummy({4, 0});
    Step(2);
    range.Weapon().Shoot();
    Wait(0.7f);
    EXPECT_EQ(countBombs(true), 2);
    // Two rockets with three bombs each make six, and none of the six carries the burn.
    EXPECT_EQ(countBombs(false), 6);
}

TEST_F(PhysicalWeaponsTest, ABoomerangFliesItsRadiusAndFindsTheHeroAgain) {
    WeaponRange range(*this, WeaponId::Boomerang);
    const float radius = range.Weapon().GetCurrentEffectValue(StatType::WeaponArea);
    const Vec2 start = Hero().Position();
    range.Weapon().Shoot();
    range.Disarm();
    const ReturningProjectileView& boomerang = *ActiveViews<ReturningProjectileView>(*this).at(0);
    // Moves the hero away from the launch point, so that a boomerang which merely flew back to its
    // start would end 3 units off and fail the last check.
    Hero().SetPosition(start + Vec2{3, 0});

    float farthest = 0;
    Vec2 last;
    for (int frame = 0; frame < 200 && boomerang.IsActive(); ++frame) {
        // Recorded before the step, so that it holds the last position while the boomerang was
        // still active, whatever happens to the view afterwards.
        last = boomerang.Position();
        farthest = std::max(farthest, Distance(last, start));
        Step(1);
    }
    EXPECT_FALSE(boomerang.IsActive());
    EXPECT_GT(farthest, radius - 0.1f);
    EXPECT_LT(Distance(last, Hero().Position()), 1);
}

TEST_F(PhysicalWeaponsTest, TheFieryWhirlwindRingsTheLaunchPointWithFireThatLeavesNoGap) {
    WeaponRange range(*this, WeaponId::EvolutionBoomerang, WeaponKit::FirstForgeOptions);
    // The base boomerang is switched off so that it takes no part in what is measured.
    Resolve<IPowerUpsPool>().Weapon(WeaponId::Boomerang).Disable();
    const float radius = range.Weapon().GetCurrentEffectValue(StatType::WeaponArea);
    const Vec2 launch = Hero().Position();
    range.Weapon().Shoot();
    // With the hero 2 units away, a ring around the hero instead of the launch point would fail
    // the distance check.
    Hero().SetPosition(launch + Vec2{2, 0});
    WaitUntil([&] { return !ActiveViews<WeaponBurningAreaView>(*this).empty(); }, "a ring of fire");

    std::vector<float> angles;
    float patchRadius = 0;
    for (const WeaponBurningAreaView* patch : ActiveViews<WeaponBurningAreaView>(*this)) {
        EXPECT_NEAR(Distance(patch->Position(), launch), radius, 0.01f);
        angles.push_back((patch->Position() - launch).Angle());
        patchRadius = patch->Radius();
    }
    std::ranges::sort(angles);
    // Repeats the first angle one turn later, so that the gap between the last patch and the first
    // is measured too. Patches at 0, 90, 180 and 270 get a 360 at the end, and the widest gap is
    // 90.
    angles.push_back(angles.front() + 360);
    float widestGap = 0;
    for (std::size_t index = 1; index < angles.size(); ++index)
        widestGap = std::max(widestGap, angles[index] - angles[index - 1]);
    // A chord is twice the radius times the sine of half its angle, and dividing by 360 instead of
    // 180 both halves the gap and turns it into radians. For a radius of 4 and a gap of 90 degrees
    // that is about 5.66, so the patches would need a radius above 2.83 to meet.
    const float widestChord = 2 * radius * std::sin(widestGap * std::numbers::pi_v<float> / 360);
    EXPECT_LT(widestChord, 2 * patchRadius) << "Neighbouring patches do not meet";
}

} // namespace

} // namespace brackwold
