/*
 * Checks the companions that weapons summon: their health, how they taunt, die and return, what
 * they add to the ultimate, and how they catch up with the hero. Most tests arm a weapon on a
 * range, shoot once to bring the companions out, then take their live views and move them about.
 * The health model is tested by itself, with stats that the test can change while it runs.
 */
#include "base/log/log.h"
#include "engine/render/world_bar.h"
#include "game/app/stats/stat.h"
#include "game/enemies/enemy_settings.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/player/companions/i_companion_health_model.h"
#include "game/run/player/companions/i_companion_model.h"
#include "game/run/player/companions/shaman/shaman_companion_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/shaman/shaman_ultimate_weapon_view.h"
#include "playtest/run/weapon_range.h"
#include "tests/game/active_views.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {

namespace {

using CompanionsTest = GameTest;

// Member order matters: the health stat is built from the pool, and the dictionary holds the
// addresses of both stats. The model under test reads through those pointers, so this object has
// to outlive it.
struct HealthStats final : IStatProvider {
    const OrderedDictionary<StatType, const IStatValue*>& Stats() const override { return All; }

    ReactiveProperty<double> Pool{200};
    Stat Health{Pool};
    Stat Regeneration{3};
    OrderedDictionary<StatType, const IStatValue*> All{{StatType::CharacterHealth, &Health},
                                                       {StatType::CharacterHealthRegen, &Regeneration}};
};

TEST_F(CompanionsTest, HealthRegeneratesFollowsItsMaximumAndIsEndedOnlyByAHit) {
    WeaponRange range(*this, WeaponId::IceWand);
    HealthStats stats;
    Disposer lifetime;
    ICompanionHealthModel& health = Resolve<ICompanionHealthModelFactory>().Create(stats, lifetime);

    // Leaves 20 of 200, and a second of regeneration brings it to about 30.
    health.ApplyDamage(180);
    Wait(1);
    EXPECT_NEAR(health.CurrentHealth().Value(), 30, 0.5f);
    // A higher maximum adds its gain to the current health as well: 30 + 50 = 80.
    stats.Pool.Set(250);
    EXPECT_NEAR(health.CurrentHealth().Value(), 80, 0.5f);
    // Losing 150 of the maximum would take 80 below zero, but a falling maximum stops at 1 and
    // does not kill.
    stats.Pool.Set(100);
    EXPECT_EQ(health.CurrentHealth().Value(), 1);

    health.ApplyDamage(5);
    // Time passes before the check, to show that regeneration does not bring a dead companion
    // back.
    Wait(0.2f);
    EXPECT_TRUE(health.IsDead().Value());
    EXPECT_EQ(health.CurrentHealth().Value(), 0);
    health.Reset();
    EXPECT_FALSE(health.IsDead().Value());
    // The refill goes to the maximum as it is now, 100, not to the 200 it began with.
    EXPECT_EQ(health.CurrentHealth().Value(), 100);
}

TEST_F(CompanionsTest, SpiritsTauntNoMoreThanTheirShareAndLetGoWhenDismissed) {
    WeaponRange range(*this, WeaponId::SpiritStaff);
    range.Weapon().Shoot();
    std::vector<EnemyView*> dummies;
    dummies.reserve(8);
    for (int index = 0; index < 8; ++index)
        dummies.push_back(&range.SpawnDummy(Vec2::FromAngle(45.0f * static_cast<float>(index)) * 2));
    // Counts the dummies whose taunt target is not null.
    const auto taunted = [&] { return std::ranges::count_if(dummies, &EnemyView::TauntTransform); };

    Wait(0.3f);
    // Eight dummies stand in a ring within reach, yet only four may be taunted at once.
    EXPECT_EQ(taunted(), 4);
    range.Disarm();
    EXPECT_EQ(taunted(), 0);
}

TEST_F(CompanionsTest, ASpiritOutlastsOneHugeHitDiesOfSeveralAndReturnsAtTheNextShot) {
    static const EnemySettings Brute{.Type = EnemyNormalType::Goblin1,
                                     .Stats = {.HitPoints = 100'000, .DamagePerSecond = 100'000}};
    WeaponRange range(*this, WeaponId::SpiritStaff);
    range.Weapon().Shoot();
    // The reference is kept across the spirit's death, as the same view is expected to become
    // active again.
    ShamanCompanionView& wolf = *ActiveViews<ShamanCompanionView>(*this).at(0);
    const Vec2 place = Resolve<PlayerHeroView>().Position() + Vec2{0, 10};
    const auto ambush = [&](int count) {
        // Puts the spirit back in place each time, so that the enemies appear right on top of it.
        wolf.SetPosition(place);
        for (int index = 0; index < count; ++index)
            Resolve<IEnemySpawner>().SpawnEnemy(place, Brute, EnemyDropRateSettings::Empty());
        Step(5);
    };

    ambush(1);
    // A hit far above its health costs just a fifth of the bar, 1 to 0.8.
    EXPECT_NEAR(wolf.HealthSlider->Value(), 0.8f, 0.01f);
    // At a fifth a hit, 0.8 takes four more hits, and five new attackers supply them.
    ambush(5);
    EXPECT_FALSE(wolf.IsActive());

    // The crowd has to go first, or it would hit the returning spirit before its full bar is read.
    range.ClearField();
    range.Weapon().Shoot();
    Step(2);
    EXPECT_TRUE(wolf.IsActive());
    EXPECT_EQ(wolf.HealthSlider->Value(), 1);
}

TEST_F(CompanionsTest, InADebugBuildASpiritReportsEachChangeOfItsStatsWithItsSources) {
    if (!BRACKWOLD_DEBUG)
        GTEST_SKIP() << "Only a debug build reports";
    std::vector<std::string> lines;
    // Declared after the list it writes to, so the redirect is destroyed first and cannot write to
    // a dead list.
    const LogRedirect log([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    WeaponRange range(*this, WeaponId::SpiritStaff);
    range.Weapon().Shoot();
    range.Weapon().MaxOut();

    // One log entry must hold all three parts: the change, the base value and a modifier with its
    // source.
    EXPECT_THAT(lines, testing::Contains(testing::AllOf(testing::HasSubstr("SpiritWolf WeaponDamage Changed from "),
                                                        testing::HasSubstr("\n60.000 Base\n"),
                                                        testing::HasSubstr(" PercentAdd Modifier from Hero Upgrade"))));
}

TEST_F(CompanionsTest, OnlySpiritsInsideTheCircleChargeTheUltimate) {
    WeaponRange range(*this, WeaponId::SpiritStaff, WeaponKit::FirstForgeOptions);
    range.Weapon().Shoot();
    const auto& progress = Resolve<IPlayerChargedEffectModel>().Progress();
    const auto chargeInASecond = [&] {
        const float before = progress.Value();
        Wait(1);
        return progress.Value() - before;
    };

    // Three spirits stand in the circle and give one point a second each; moving one out leaves
    // two.
    EXPECT_NEAR(chargeInASecond(), 3, 0.1f);
    ActiveViews<ShamanCompanionView>(*this).at(0)->SetPosition(Resolve<PlayerHeroView>().Position() + Vec2{0, 8});
    EXPECT_NEAR(chargeInASecond(), 2, 0.1f);
}

TEST_F(CompanionsTest, SpiritsCarryOrbsThroughTheUltimateOfAnyHero) {
    WeaponRange range(*this, WeaponId::SpiritStaff);
    // The hero must lack the orb skill, or the orbs below could be credited to it.
    ASSERT_FALSE(
        Resolve<IStatModifierPool>().HeroCoreSkillsByUniqueEffect().ContainsKey(UniqueEffectType::ShamanSpiritOrbs));
    range.Weapon().Shoot();
    Step(2);
    const ShamanCompanionView& spirit = *ActiveViews<ShamanCompanionView>(*this).at(0);
    EXPECT_FALSE(spirit.SpiritOrbs->IsActive());

    Resolve<IPlayerChargedEffectModel>().FullCharge();
    Wait(0.3f);
    EXPECT_TRUE(spirit.SpiritOrbs->IsActive());
}

TEST_F(CompanionsTest, ACompanionThatIsLeftOutOfSightReappearsBesideTheHero) {
    WeaponRange range(*this, WeaponId::EvolutionIceGauntlet);
    range.Weapon().Shoot();
    HeroCompanionView& wizard = *ActiveViews<HeroCompanionView>(*this).at(0);
    const Vec2 hero = Resolve<PlayerHeroView>().Position();

    // Far but still in view, so it comes back on foot and is given three seconds.
    wizard.SetPosition(hero + Vec2{0, 12});
    Wait(3);
    EXPECT_LT(Distance(wizard.Position(), hero), 5.5f) << "It walks back";
    wizard.SetPosition(hero + Vec2{19, 0});
    // Getting from 19 to within 5.5 in this time would take over 19 units a second, so it cannot
    // have walked.
    Wait(0.7f);
    EXPECT_LT(Distance(wizard.Position(), hero), 5.5f);
}

} // namespace

} // namespace brackwold
