/*
 * Fires summoning and companion weapons in a live game and checks their results through enemy
 * health, shield state and counts of active views. A test puts a WeaponRange on the fixture,
 * places dummies by offsets that are often built from the hero's facing, shoots or charges the
 * ultimate, then lets game time pass before it looks. Time moves through Step and Wait, so the
 * order of spawning, disarming and waiting decides which attack can have caused a hit. Many checks
 * come in pairs, one target that must be hurt and one that must not.
 */
#include "game/app/time/i_countdown_timer.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/chrono_discs/chrono_disc_views.h"
#include "game/powerups/weapons/demon_staff/demon_bolt_views.h"
#include "game/powerups/weapons/demon_staff/demon_staff_portal_view.h"
#include "game/powerups/weapons/shared/wave_projectile_view.h"
#include "game/powerups/weapons/snow_cannon/santa_gift_mine_view.h"
#include "game/powerups/weapons/snow_cannon/santa_settings.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/companions/hero_companion_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/run/runs.h"
#include "playtest/run/weapon_range.h"
#include "tests/game/active_views.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class SummonerWeaponsTest : public GameTest {
protected:
    template <typename View>
    int Count() {
        // The cast to int lets the count be compared with plain int literals and with SkillValue.
        return static_cast<int>(ActiveViews<View>(*this).size());
    }

    // Health missing from the maximum, so a dummy that was not hurt gives exactly 0 and the tests
    // can compare with it directly.
    static float Lost(const EnemyView& enemy) { return enemy.Model().MaxHp() - enemy.Model().CurrentHp(); }
    // The value is unwrapped without a check, so the skill has to be unlocked first. The tests
    // that call this arm the range with the FirstForgeOptions kit.
    int SkillValue(UniqueEffectType skill) {
        return static_cast<int>(Resolve<IStatModifierPool>().UnlockedCoreSkillValue(skill).value());
    }
    Vec2 Facing() { return Resolve<PlayerHeroView>().Direction(); }
    IPlayerChargedEffectModel& Ultimate() { return Resolve<IPlayerChargedEffectModel>(); }
    // Restarts the running timer with no time left instead of calling an end method. Tests that
    // look for the consequences let some time pass afterwards.
    void EndUltimate() { Ultimate().ActiveTimer().StartFromNow(0); }
};

TEST_F(SummonerWeaponsTest, TheCursedDrawExtraBoltsAndSpreadTheirDamage) {
    WeaponRange range(*this, WeaponId::DemonStaff, WeaponKit::FirstForgeOptions);
    // Behind the hero and beyond the imp's senses, so that only a homing bolt gets there.
    EnemyView& cursed = range.SpawnDummy(Facing() * -12);
    // Stands 1.5 behind the cursed dummy, while the bystander below is 8 to its side. The gap
    // between the two distances is what separates a spread that reaches neighbours from one that
    // reaches everybody.
    const EnemyView& neighbour = range.SpawnDummy(Facing() * -13.5f);
    const EnemyView& bystander = range.SpawnDummy(Facing() * -12 + Facing().Perpendicular() * -8);
    Step(3);
    // A hit of 0 damage brings the curse alone, so the dummy is marked before any bolt is fired.
    cursed.ApplyDamage(EnemyHitDto::WeaponSecondary({}, 0, StatusEffectDto::Curse(5, 0.5f, 1)));
    std::set<const IEnemyModel*> spreadTo;
    // Declared after the set, so it is destroyed before it: the subscriptions write into spreadTo
    // by reference.
    Disposer watching;
    // as_const gives the three pointers one type. A braced list that mixed EnemyView* with const
    // EnemyView* would not compile.
    for (const EnemyView* each : {&std::as_const(cursed), &neighbour, &bystander}) {
        each->Model()
            .OnEnemyDamaged()
            .Filter([](const EnemyDamagedEvent& hit) { return hit.Source == DamageSourceType::CurseSpread; })
            .Subscribe([&spreadTo, each] { spreadTo.insert(&each->Model()); })
            .AddTo(watching);
    }

    range.Weapon().Shoot();
    Wait(1.4f);

    // The cursed dummy is in the expected set too, because the spread damage comes back to it as
    // well as to its neighbour. A set ignores how many times each was hit.
    EXPECT_EQ(spreadTo, (std::set<const IEnemyModel*>{&cursed.Model(), &neighbour.Model()}));
}

TEST_F(SummonerWeaponsTest, ADemonDismissedWhileItIsSummonedStaysAway) {
    SelectHero(*this, HeroId::Warlock);
    WeaponRange range(*this, WeaponId::DemonStaff);
    range.Weapon().Shoot();
    Ultimate().FullCharge();
    Step(2);
    // Both companions must be there first, or the later count of 0 would prove nothing.
    ASSERT_EQ(Count<HeroCompanionView>(), 2);

    EndUltimate();
    range.Disarm();
    // Placed after the weapon is disarmed and the ultimate ended, so a loss of health here would
    // point to a companion that stayed behind.
    const EnemyView& dummy = range.SpawnDummy(Facing() * -5);
    Wait(2);

    EXPECT_EQ(Count<HeroCompanionView>(), 0);
    EXPECT_EQ(Lost(dummy), 0);
}

TEST_F(SummonerWeaponsTest, PortalsReplaceTheImpAndCloseWithTheHerosDeath) {
    WeaponRange range(*this, WeaponId::EvolutionDemonStaff, WeaponKit::FirstForgeOptions);
    range.Weapon().Shoot();
    Wait(1.5f);
    EXPECT_EQ(Count<DemonStaffPortalView>(), 2);
    EXPECT_GT(Count<DemonStaffPortalProjectileView>(), 0);
    EXPECT_EQ(Count<HeroCompanionView>(), 0);

    // No step follows before the count, so the portals have to close within this call, not on a
    // later frame.
    Resolve<IPlayerHealthModel>().KillPlayer();

    EXPECT_EQ(Count<DemonStaffPortalView>(), 0);
}

TEST_F(SummonerWeaponsTest, EveryFewThrowsOfTheTridentAreFurious) {
    WeaponRange range(*this, WeaponId::Trident, WeaponKit::FirstForgeOptions);
    // Taken before the first shot as the yardstick for an ordinary throw.
    const ShootDto usual = range.Weapon().CreateShotDto();
    // Goes one shot past the skill's value: with a value of 7 the loop ends at 8 shots.
    while (range.Shots() < SkillValue(UniqueEffectType::TideWardenWaves) + 1)
        range.Weapon().Shoot();
    Wait(0.5f);

    const auto isFurious = [&](const WaveProjectileView* wave) {
        return wave->Dto().ProjectileDamage > usual.ProjectileDamage && wave->Dto().PushBackForce > usual.PushBackForce;
    };
    const auto waves = ActiveViews<WaveProjectileView>(*this);
    EXPECT_GT(std::ranges::count_if(waves, isFurious), 0);
    // Together with the check above this needs at least 8 waves in flight. With 8 the quarter is
    // 2, so exactly one may be furious; with 7 the division gives 1 and no count fits both checks.
    EXPECT_LT(std::ranges::count_if(waves, isFurious), std::ssize(waves) / 4);
}

TEST_F(SummonerWeaponsTest, TheStaffCountsTowardsItsShieldButNotDuringTheUltimate) {
    WeaponRange range(*this, WeaponId::QuarterStaff, WeaponKit::FirstForgeOptions);
    const auto& isShielded = Resolve<IPlayerShieldModel>().IsInvincible();
    // Stops one shot short of the shield. With a value of 5 it ends at 4 shots, and the shot under
    // the ultimate would be the fifth if it counted.
    while (range.Shots() < SkillValue(UniqueEffectType::MonkAirShield) - 1)
        range.Weapon().Shoot();
    Ultimate().FullCharge();
    range.Weapon().Shoot();
    Step(2);
    EXPECT_FALSE(isShielded.Value());

    EndUltimate();
    Step(2);

    EXPECT_TRUE(isShielded.Value()) << "The end of the ultimate fires the staff";
}

TEST_F(SummonerWeaponsTest, SnowballsGoToTheNearestEnemiesByTurns) {
    WeaponRange range(*this, WeaponId::SnowCannon);
    // Distances are 8, 4 and 6 in the order of spawning, so hits in spawn order could not pass for
    // hits by nearness.
    const EnemyView &third = range.SpawnDummy({0, -8}), &first = range.SpawnDummy({4, 0});
    const EnemyView& second = range.SpawnDummy({-6, 0});
    Step(3);
    range.Weapon().Shoot();
    Wait(0.8f);

    EXPECT_GT(Lost(first), 0);
    EXPECT_GT(Lost(second), 0);
    EXPECT_EQ(Lost(third), 0);
}

TEST_F(SummonerWeaponsTest, AGiftWaitsForATouchAndBlastsFartherThanItFeels) {
    WeaponRange range(*this, WeaponId::SnowCannon, WeaponKit::FirstForgeOptions);
    const SantaSettings& settings = Resolve<const SantaSettings>();
    const float radius = range.Weapon().CreateShotDto().Radius * settings.MineExplosionRadius;
    Wait(settings.MineSpawnInterval);
    // Disarmed as soon as one interval has passed, so that no second gift joins the one under
    // test.
    range.Disarm();
    // For the last volley to end.
    Wait(1);
    ASSERT_EQ(Count<SantaGiftMineView>(), 1);
    // At the full blast radius, which must not set the gift off. The next dummy comes to half of
    // it on the other side: with a radius of 3 they stand at 3 and 1.5, and the nearer one
    // triggers the blast that hurts both.
    const EnemyView& onlooker = range.SpawnDummy(Facing() * -radius);
    Wait(0.5f);
    EXPECT_EQ(Lost(onlooker), 0);

    range.SpawnDummy(Facing() * (radius / 2));
    Wait(0.3f);

    EXPECT_GT(Lost(onlooker), 0);
}

TEST_F(SummonerWeaponsTest, ElvesTauntFightAndExplodeOnlyOnce) {
    WeaponRange range(*this, WeaponId::SnowCannon, WeaponKit::FirstForgeOptions);
    const EnemyView& dummy = range.SpawnDummy({4, 0});
    int blows = 0;
    int blasts = 0;
    const float snowball = range.Weapon().GetCurrentEffectValue(StatType::WeaponDamage);
    const SerialDisposable watching(dummy.Model().OnEnemyDamaged().Subscribe([&](const EnemyDamagedEvent& hit) {
        // Dividing by the multiplier takes critical hits out of the comparison. With a snowball of
        // 10, a critical one of 20 counts as 10 and is ignored, while an elf's 25 exceeds twice
        // the snowball and counts.
        if (hit.Damage / hit.CriticalHitMultiplier > 2 * snowball)
            ++(hit.Source == DamageSourceType::WeaponPrimary ? blows : blasts);
    }));
    Ultimate().FullCharge();
    Wait(1.5f);
    EXPECT_EQ(Count<HeroCompanionView>(), SkillValue(UniqueEffectType::SantaHelpingElves));
    EXPECT_TRUE(dummy.TauntTransform());
    EXPECT_GT(blows, 0);
    EXPECT_EQ(blasts, 0);

    EndUltimate();
    Wait(0.4f);
    // Reads the blasts and sets the counter back to 0, so the last check sees just those caused by
    // the death and revival.
    EXPECT_GT(std::exchange(blasts, 0), 0);
    EXPECT_FALSE(dummy.TauntTransform());

    Resolve<IPlayerHealthModel>().KillPlayer();
    Resolve<IPlayerHealthModel>().Revive();
    Wait(0.4f);
    EXPECT_EQ(blasts, 0);
}

TEST_F(SummonerWeaponsTest, DiscsFlyToBothSidesAndComeBack) {
    WeaponRange range(*this, WeaponId::ChronoDiscs);
    const Vec2 side = Facing().Perpendicular() * 4;
    const Vec2 hands = Facing() * 1.5f;
    const EnemyView &left = range.SpawnDummy(hands + side), &right = range.SpawnDummy(hands - side);
    // Straight ahead, between the two sides. Its full health shows that the discs curve out
    // instead of flying along the hero's heading.
    const EnemyView& ahead = range.SpawnDummy(Facing() * 5);
    range.Weapon().Shoot();
    Wait(0.5f);
    // A sample taken while the discs are still out. The further loss by 1.1 s is what proves a
    // second hit on the way back.
    const float onTheWayOut = Lost(left);
    Wait(0.6f);

    EXPECT_GT(onTheWayOut, 0);
    EXPECT_GT(Lost(left), onTheWayOut);
    EXPECT_GT(Lost(right), 0);
    EXPECT_EQ(Lost(ahead), 0);
    EXPECT_EQ(Count<ChronoDiscProjectileView>(), 0);
}

TEST_F(SummonerWeaponsTest, ATimeBombHurtsItsBearersNeighbour) {
    WeaponRange range(*this, WeaponId::ChronoDiscs);
    // Disarmed before the dummies appear, so the neighbour's loss cannot come from a disc.
    range.Disarm();
    const EnemyView& neighbour = range.SpawnDummy({1.5f, 8});
    const StatusEffectDto bomb{
        .Type = StatusEffectType::ClockworkBomb, .Damage = 40, .Duration = 0.1f, .EffectChance = 1};
    // Just the bearer takes this hit, and it deals 0 itself. The neighbour 1.5 away can lose
    // health only once the bomb has run its 0.1 s.
    range.SpawnDummy({0, 8}).ApplyDamage(EnemyHitDto::WeaponSecondary(WeaponId::ChronoDiscs, 0, bomb));
    Wait(0.4f);

    EXPECT_GT(Lost(neighbour), 0);
}

} // namespace

} // namespace brackwold
