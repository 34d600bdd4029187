/*
 * Checks the special rules of the fighters' weapons: effects that switch on and off by volleys,
 * pushes that grow, aim by side, poison, damage that fades with distance, companions tied to the
 * hero's life, and freezing. Each test sets up a WeaponRange, mostly places dummies relative to
 * the hero's facing, and fires by hand or lets the weapon's clock run. Results are read from
 * active views, from the dummies' lost health, or from hits gathered off the game-wide damage
 * event. Several tests charge the ultimate or kill the hero to see how a weapon reacts.
 */
#include "game/app/time/i_countdown_timer.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapons/barbarian_axes/barbarian_axes_presenter.h"
#include "game/powerups/weapons/dual_pistols/dual_pistols_projectile_view.h"
#include "game/powerups/weapons/shared/brief_strike_view.h"
#include "game/powerups/weapons/shotgun/shotgun_evolution_projectile_view.h"
#include "game/powerups/weapons/shotgun/shotgun_projectile_view.h"
#include "game/powerups/weapons/shotgun/shotgun_settings.h"
#include "game/powerups/weapons/shuriken/shuriken_projectile_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/scenes.h"
#include "playtest/run/weapon_range.h"
#include "tests/game/active_views.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class FighterWeaponsTest : public GameTest {
protected:
    Vec2 Ahead(float distance) { return Resolve<PlayerHeroView>().Direction() * distance; }

    bool IsOn(UniqueEffectType type) {
        return Resolve<IStatModifierPool>().ToggleableUniqueEffects().GetValue(type)->Enabled().Value();
    }

    static float Lost(const EnemyView& enemy) { return enemy.Model().MaxHp() - enemy.Model().CurrentHp(); }

    /// What the hits of the coming seconds deal, before any critical bonus.
    std::vector<float> HitsDuring(float seconds) {
        std::vector<float> hits;
        Disposer watch;
        // Listens to the whole game, so hits on any enemy are gathered. Only those that land
        // during the wait count, even if their shot was fired before the call.
        Resolve<IGameEventsModel>()
            .OnEnemyDamaged()
            .Subscribe([&](const EnemyDamagedEvent& hit) { hits.push_back(hit.Damage / hit.CriticalHitMultiplier); })
            .AddTo(watch);
        Wait(seconds);
        return hits;
    }
};

TEST_F(FighterWeaponsTest, FuryComesAndGoesByVolleysAndDeathEndsIt) {
    using enum UniqueEffectType;
    WeaponRange range(*this, WeaponId::BarbarianAxes, WeaponKit::FirstForgeOptions);
    const auto volleysUntil = [&](bool isFurious) {
        int volleys = 0;
        // Shoots until the fury has the wanted state and returns the number of volleys that took.
        // No time passes in between, so the weapon's own clock adds none. The cap of 100 keeps the
        // loop from running forever if the state does not change.
        for (; volleys < 100 && IsOn(BarbarianUnleashedFury) != isFurious; ++volleys)
            range.Weapon().Shoot();
        EXPECT_EQ(IsOn(BarbarianMasterOfRage), isFurious);
        return volleys;
    };
    // The count at which the run starts is not relied on: this call only brings the test to the
    // moment the fury begins, so that the next two measure a full active phase and a full pause.
    volleysUntil(true);
    EXPECT_EQ(volleysUntil(false), Resolve<const BarbarianSettings>().UnleashedFuryHitsActive);
    EXPECT_EQ(volleysUntil(true), *Resolve<IStatModifierPool>().UnlockedCoreSkillValue(BarbarianUnleashedFury));
    // The last call left the fury switched on, so finding it off now is the work of the death.
    Resolve<IPlayerHealthModel>().KillPlayer();
    EXPECT_FALSE(IsOn(BarbarianUnleashedFury));
}

TEST_F(FighterWeaponsTest, WolvesRunOnEverySecondVolley) {
    WeaponRange range(*this, WeaponId::EvolutionBarbarianAxes);
    const std::size_t before = ActiveViews<PooledProjectileView>(*this).size();
    for (int volley = 0; volley < 4; ++volley)
        Resolve<IPowerUpsPool>().Weapon(WeaponId::BarbarianAxes).Shoot();
    EXPECT_EQ(ActiveViews<PooledProjectileView>(*this).size() - before,
              2 * Resolve<const GhostWolfSettings>().Angles.size());
}

TEST_F(FighterWeaponsTest, EachHammerStrikePushesHarderThanTheLast) {
    WeaponRange range(*this, WeaponId::PaladinHammer);
    range.Weapon().MaxOut();
    // The strikes come one after another, so this steps frame by frame until three are active
    // together, for at most 300 frames.
    for (int frame = 0; frame < 300 && ActiveViews<BriefStrikeView>(*this).size() < 3; ++frame)
        Step(1);
    std::set<float> forces;
    for (const BriefStrikeView* strike : ActiveViews<BriefStrikeView>(*this))
        forces.insert(strike->Dto().PushBackForce / range.Weapon().CreateShotDto().PushBackForce);
    // A set drops duplicates, so a size of 3 proves that no two strikes push with the same force.
    ASSERT_EQ(forces.size(), 3u);
    EXPECT_EQ(*forces.begin(), 0);
    // The strongest push is two thirds cubed of the shot's own force, and the weakest is none at
    // all.
    EXPECT_NEAR(*forces.rbegin(), 8.0f / 27, 1e-4);
}

TEST_F(FighterWeaponsTest, EachPistolFindsTheEnemyOnItsSideAndBothResumeAfterTheUltimate) {
    WeaponRange range(*this, WeaponId::DualPistols, WeaponKit::FirstForgeOptions);
    const EnemyView& left = range.SpawnDummy(Ahead(7).Perpendicular());
    // The minus applies to the perpendicular, which puts this dummy on the other side from the
    // first. It also stands further off, 9 units against 7, so a weapon that aimed both pistols at
    // the nearest enemy would leave it unhurt.
    const EnemyView& right = range.SpawnDummy(-Ahead(9).Perpendicular());
    Wait(2.5f);
    EXPECT_GT(Lost(left), 0);
    EXPECT_GT(Lost(right), 0);

    auto& ultimate = Resolve<IPlayerChargedEffectModel>();
    ultimate.FullCharge();
    Wait(1.5f);
    const int shots = range.Shots();
    // Restarting the timer with no time left ends the ultimate on the spot. One shot must follow
    // within the same frame, and more once the normal rhythm is back.
    ultimate.ActiveTimer().StartFromNow(0);
    EXPECT_EQ(range.Shots(), shots + 1);
    Wait(1.5f);
    EXPECT_GT(range.Shots(), shots + 1);
}

TEST_F(FighterWeaponsTest, AShurikenCutsEachEnemyOnceAndCarriesNoPoison) {
    WeaponRange range(*this, WeaponId::Shuriken);
    range.SpawnDummy(Ahead(6));
    Step(2);
    range.Weapon().Shoot();
    // With one dummy in the path, as many hits as shurikens means that none of them cut it twice.
    EXPECT_EQ(std::ssize(HitsDuring(0.9f)), range.Weapon().CreateShotDto().ProjectileAmount);
    EnterScene(*this, SceneIndex::Main);

    WeaponRange skilled(*this, WeaponId::EvolutionShuriken, WeaponKit::FirstForgeOptions);
    skilled.SpawnDummy(Ahead(6));
    Step(2);
    Resolve<IPowerUpsPool>().Weapon(WeaponId::Shuriken).Shoot();
    const ShootDto& thrown = ActiveViews<ShurikenProjectileView>(*this).at(0)->Dto();
    // The base weapon was fired, yet what flies carries the evolved weapon's id. That weapon's own
    // shot does have poison, which is what makes its absence from the thrown dto telling.
    EXPECT_EQ(thrown.WeaponId, WeaponId::EvolutionShuriken);
    EXPECT_TRUE(skilled.Weapon().CreateShotDto().StatusEffects.HasEffectType(StatusEffectType::Poison));
    EXPECT_FALSE(thrown.StatusEffects.HasEffectType(StatusEffectType::Poison));
}

TEST_F(FighterWeaponsTest, PelletsWeakenBeyondTheDeadZoneExceptInTheUltimate) {
    WeaponRange range(*this, WeaponId::Shotgun, WeaponKit::FirstForgeOptions);
    const auto shareAt = [&](float distance) {
        range.ClearField();
        const Vec2 hero = Resolve<PlayerHeroView>().Position();
        // Dummies are placed relative to the hero, but the pellets start at the shot position.
        // Adding the gap between the two makes the distance count from the muzzle.
        range.SpawnDummy(Resolve<PlayerHeroView>().ShotPosition() - hero + Ahead(distance));
        const std::vector<float> hits = HitsDuring(1.5f);
        // The strongest hit stands for the volley, as a share of a pellet's full damage. No hit at
        // all gives 0, which fails the checks at both distances.
        return hits.empty() ? 0 : std::ranges::max(hits) / range.Weapon().CreateShotDto().ProjectileDamage;
    };
    EXPECT_NEAR(shareAt(2), 1, 0.01);
    const float far = shareAt(8);
    EXPECT_LT(far, 0.9f);
    EXPECT_GE(far, Resolve<const ShotgunSettings>().DecayMinPower);

    Resolve<IPlayerChargedEffectModel>().FullCharge();
    range.ClearField();
    range.Weapon().Shoot();
    // Disarmed right after the volley, so any pellet still active after a second belongs to that
    // volley and not to a later one.
    range.Disarm();
    Wait(1);
    EXPECT_FALSE(ActiveViews<ShotgunProjectileView>(*this).empty()) << "They outlast their time while they ricochet";
}

TEST_F(FighterWeaponsTest, FalconsLeaveWithADeathAndReturnWithARevive) {
    WeaponRange range(*this, WeaponId::EvolutionShotgun);
    const auto falcons = [this] { return std::ssize(ActiveViews<ShotgunEvolutionProjectileView>(*this)); };
    Wait(0.5f);
    const int amount = range.Weapon().CreateShotDto().ProjectileAmount;
    EXPECT_EQ(falcons(), amount);
    Resolve<IPlayerHealthModel>().KillPlayer();
    // No time passes after the death, so the falcons must go at once and not fade out. After the
    // revival it takes a new shot to bring them back.
    EXPECT_EQ(falcons(), 0);
    Resolve<IPlayerHealthModel>().Revive();
    range.Weapon().Shoot();
    EXPECT_EQ(falcons(), amount);
}

TEST_F(FighterWeaponsTest, TheLongWinterFreezesWhoLingersAndOnlyTheFrozenBurst) {
    WeaponRange range(*this, WeaponId::FrostQueenWeapon, WeaponKit::FirstForgeOptions);
    Resolve<IPlayerChargedEffectModel>().FullCharge();
    EnemyView& inside = range.SpawnDummy(Ahead(-4));
    // The neighbour stands 1.2 units from the dummy at 4 and just as far from the one at 6.4,
    // which is killed at once, before it can freeze. Since the distances match, only the frost can
    // explain why one death hurts the neighbour and the other does not.
    const EnemyView& neighbour = range.SpawnDummy(Ahead(-5.2f));
    const EnemyView& outside = range.SpawnDummy(Ahead(-12));
    const EnemyHitDto deadly{.WeaponId = WeaponId::ArcaneWand, .Damage = 1e9};
    range.SpawnDummy(Ahead(-6.4f)).ApplyDamage(deadly);
    Wait(2.5f);
    EXPECT_EQ(Lost(neighbour), 0);
    EXPECT_TRUE(inside.Model().IsFrozen());
    EXPECT_FALSE(outside.Model().IsFrozen());

    inside.ApplyDamage(deadly);
    Wait(0.5f);
    EXPECT_GT(Lost(neighbour), 0);
}

} // namespace
} // namespace brackwold
