/*
 * Strikes a single enemy model and checks the damage, effects and speed that result. The
 * constructor subscribes to its damage events, Hit returns the newest of them, and Revive starts
 * another life and empties the record. Expected damage is set against a plain hit measured first,
 * so it does not depend on how raw damage is scaled.
 */
#include "game/app/stats/stat_modifier.h"
#include "game/enemies/clockwork_time_bomb_explosion_dto.h"
#include "game/run/player/i_player_stats_model.h"
#include "tests/game/enemies/enemy_fixture.h"
#include "tests/game/stat_bonus.h"

namespace brackwold {

namespace {

/// Its enemy is not on the field, so only the test hits it.
class EnemyModelTest : public EnemyTest {
protected:
    EnemyModelTest() {
        Enemy.OnEnemyDamaged()
            .Subscribe([this](const EnemyDamagedEvent& event) { Damage.push_back(event); })
            .AddTo(Watching);
        Revive();
    }

    void Revive(bool isElite = false) {
        // The old life ends before the new one is set up, and the record is cleared last, so it
        // starts with the first blow of the new life.
        Enemy.Deactivate();
        Enemy.Setup(EnemyId::Custom(), isElite, Stats);
        Damage.clear();
    }

    // The blow must raise a damage event. Without one this would return an older event, or read
    // from an empty list.
    EnemyDamagedEvent Hit(const EnemyHitDto& hit) {
        Enemy.Hit(hit);
        return Damage.back();
    }

    EnemyStatsData Stats{.HitPoints = 10'000, .MovementSpeed = 2, .DamagePerSecond = 10};
    IEnemyModel& Enemy = Spawner().CreateModel();
    std::vector<EnemyDamagedEvent> Damage;
};

TEST_F(EnemyModelTest, OnlyAimedBlowsAreCriticalAndOnlyCommonEnemiesDieInstantly) {
    const float plain = Hit({.Damage = 10}).Damage;
    EXPECT_FLOAT_EQ(Hit({.Damage = 10, .CriticalHitChance = 1}).Damage, 2 * plain);
    // A critical chance of 1 must change nothing for a secondary blow.
    EXPECT_FLOAT_EQ(Hit(EnemyHitDto::WeaponSecondary({}, 10, {}, 1)).Damage, plain);
    RaiseStat(*this, StatType::CriticalHitDeal4xChance, 1);
    EXPECT_FLOAT_EQ(Hit({.Damage = 10, .CriticalHitChance = 1}).Damage, 4 * plain);

    const float left = Enemy.CurrentHp();
    const EnemyDamagedEvent blast = Hit({.Source = DamageSourceType::Shockwave, .Damage = 1});
    EXPECT_TRUE(blast.IsInstantKill && Enemy.IsDead());
    // The event reports the health actually taken, not the 1 point of the blow.
    EXPECT_FLOAT_EQ(blast.ActualDamageDealt, left);

    Revive(true);
    EXPECT_FALSE(Hit({.Source = DamageSourceType::Shockwave, .Damage = 1}).IsInstantKill);
}

TEST_F(EnemyModelTest, BonusesStackWithEachHitUpToTen) {
    const float plain = Hit({.Damage = 10}).Damage;
    // The measuring hit must not count towards the stacks.
    Revive();
    RaiseStat(*this, StatType::FrostVulnerabilityDamagePerStack, 0.1);
    Afflict(Enemy, StatusEffectDto::Freeze(5, 1));
    // The first hit has no stacks and does plain damage, the fourth does 1.3 times as much, and
    // from the eleventh on it stays at double.
    for (int hit = 0; hit < 13; ++hit)
        EXPECT_NEAR(Hit({.Damage = 10}).Damage, plain * (1 + 0.1f * std::min(hit, 10)), 0.01f) << hit;
}

TEST_F(EnemyModelTest, PoisonWaitsForItsFirstTickAndBurnDoesNot) {
    Afflict(Enemy, {StatusEffectDto::Poison(3, 1.2f, 0.5f), StatusEffectDto::Burn(5, 1.2f, 0.5f, 1)});
    Damage.clear();
    Wait(1.5f);

    std::vector<float> ticks;
    for (const EnemyDamagedEvent& event : Damage) {
        ticks.push_back(event.Damage);
        EXPECT_EQ(event.Source, DamageSourceType::WeaponSecondary);
    }
    // Burn ticks at 0, 0.5 and 1 s and poison at 0.5 and 1 s, poison first when they coincide. The
    // next ticks would fall at 1.5 s, after both have ended at 1.2 s.
    EXPECT_EQ(ticks, (std::vector<float>{5, 3, 5, 3, 5}));
    EXPECT_FALSE(Enemy.IsPoisoned() || Enemy.IsBurning());
}

TEST_F(EnemyModelTest, TheStrongestSlowHoldsAndResistanceShortensFrost) {
    const float speed = Enemy.MovementSpeed();
    Afflict(Enemy, StatusEffectDto::Slow(1, 0.5f));
    // The weaker slow comes later and must neither replace the first nor add to it.
    Afflict(Enemy, StatusEffectDto::Slow(1, 0.2f));
    Enemy.SetEnraged(true);
    EXPECT_FLOAT_EQ(Enemy.MovementSpeed(), speed / 2);

    // No Revive follows, so the model has to read this very object and not a copy. The frost
    // shrinks to 4 × (1 − 0.75) = 1 s.
    Stats.FreezeResistance = 0.75f;
    Afflict(Enemy, StatusEffectDto::Freeze(4, 1));
    EXPECT_FLOAT_EQ(Enemy.GetEffect(StatusEffectType::Freeze).SecondsRemaining, 1);
    EXPECT_EQ(Enemy.MovementSpeed(), 0);
    // Frost from the hero's revival ignores the resistance and lasts its full 4 s.
    Enemy.Hit({.Source = DamageSourceType::PlayerRevive, .StatusEffectDtos = StatusEffectDto::Freeze(4, 1)});
    EXPECT_FLOAT_EQ(Enemy.GetEffect(StatusEffectType::Freeze).SecondsRemaining, 4);
}

TEST_F(EnemyModelTest, AClockworkBombGoesOffOnceWhenItRunsOutOrItsBearerDies) {
    std::vector<float> explosions;
    Events()
        .OnClockworkMageTimeBombExplosion()
        .Subscribe([&](const ClockworkTimeBombExplosionDto& bomb) { explosions.push_back(bomb.Damage); })
        .AddTo(Watching);
    const auto plant = [&](float damage) {
        Afflict(Enemy,
                StatusEffectDto{
                    .Type = StatusEffectType::ClockworkBomb, .Damage = damage, .Duration = 0.2f, .EffectChance = 1});
    };

    plant(40);
    // Comes while the first bomb is ticking and must be ignored: 40 is lost, not 70 or 110.
    plant(70);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Enemy.CurrentHp(), Enemy.MaxHp() - 40);
    plant(90);
    Kill(Enemy);
    // Longer than the bomb's 0.2 s, so a second explosion after the one at death would show.
    Wait(0.5f);
    EXPECT_EQ(explosions, (std::vector<float>{40, 90}));
}

TEST_F(EnemyModelTest, ANewLifeInheritsNothing) {
    const float speed = Enemy.MovementSpeed();
    const float attack = Enemy.GetAttackDamage();
    const float plain = Hit({.Damage = 10}).Damage;
    Afflict(Enemy, StatusEffectDto::Slow(9, 0.9f));
    Enemy.SetEnraged(true);
    Enemy.SetVulnerable(true);
    Enemy.SetInvulnerable(true);

    Revive();
    // A leftover slow of 0.9 would beat this one and leave a tenth of the speed. Leftover
    // invulnerability or vulnerability would change the health lost.
    Enemy.Hit({.Damage = 10, .StatusEffectDtos = StatusEffectDto::Slow(1, 0.5f)});
    EXPECT_NEAR(Enemy.CurrentHp(), Enemy.MaxHp() - plain, 0.01f);
    EXPECT_FLOAT_EQ(Enemy.MovementSpeed(), speed / 2);
    EXPECT_FLOAT_EQ(Enemy.GetAttackDamage(), attack);
}

} // namespace

} // namespace brackwold
