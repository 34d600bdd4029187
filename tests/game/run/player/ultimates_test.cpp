/*
 * Plays hero skills in real runs, mostly against dummy enemies. The parameterized tests take one
 * table row per hero: they land a set of deeds and watch the charge bar, then fill it and follow
 * the ultimate through its start, a death, a revive and its timer's end. The hero kit tests check
 * effects peculiar to certain heroes, some after the run has been quit and continued. The last
 * test feeds a rate counter frames by hand, without a run.
 */
#include "engine/animation/rig.h"
#include "engine/assets/assets.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/enemies/deaths/enemy_death_explosion_view.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/enemy_settings.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/shoot_dto.h"
#include "game/powerups/weapons/demon_staff/demon_staff_portal_view.h"
#include "game/powerups/weapons/shared/swept_projectile_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_run_resume_model.h"
#include "game/run/level/level_wave_data.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/rate_counter.h"
#include "game/run/player/ultimates/tinkerer/crazy_tinkerer_turret_view.h"
#include "playtest/run/ultimates.h"
#include "tests/game/active_views.h"
#include "tests/game/run_fixture.h"

namespace brackwold {
namespace {

/// What can happen to an enemy. The hits and the first two kills are those of the hero's first weapon.
NAMED_ENUM(Deed, PrimaryHit, CriticalHit, SecondaryHit, OtherHit, Push, Burn, Freeze, Slow, PrimaryKill, SecondaryKill,
           OtherKill);
using enum Deed;

const std::set<Deed> PrimaryHits{PrimaryHit, CriticalHit, PrimaryKill};
const std::set<Deed> WeaponHits{PrimaryHit, CriticalHit, PrimaryKill, SecondaryHit, SecondaryKill};
const std::set<Deed> Kills{PrimaryKill, SecondaryKill, OtherKill};

struct UltimateCase {
    HeroId Hero;
    // Read both ways: a deed in the set must raise the bar and one left out must not. An empty
    // set, as SpiritShaman has, means that none of these deeds may charge it.
    std::set<Deed> ChargedBy;
    /// Otherwise it switches on the modifiers of its own effect, or acts through companions or deaths.
    bool DealsDamage = true;
};

void PrintTo(const UltimateCase& each, std::ostream* out) {
    *out << EnumName(each.Hero);
}

const UltimateCase Cases[] = {
    {HeroId::Knight, PrimaryHits, false},
    {HeroId::DarkRanger, PrimaryHits},
    {HeroId::CrazyTinkerer, PrimaryHits},
    {HeroId::FireWizard, {Burn}},
    {HeroId::FrostWizard, {Freeze}},
    {HeroId::BladeMaster, {CriticalHit}},
    {HeroId::SpiritShaman, {}, false},
    {HeroId::ArcaneMage, Kills},
    {HeroId::Paladin, {Push}},
    {HeroId::Reaper, WeaponHits, false},
    {HeroId::PirateGirlGunslinger, {PrimaryKill, SecondaryKill}},
    {HeroId::Warlock, WeaponHits},
    {HeroId::Barbarian, Kills, false},
    {HeroId::BigGameHunter, {PrimaryKill}, false},
    {HeroId::ClockworkMage, {Slow}, false},
    {HeroId::Monk, PrimaryHits},
    {HeroId::TideWarden, Kills},
    {HeroId::Santa, Kills, false},
    {HeroId::Assassin, Kills},
    {HeroId::FrostQueen, {Freeze}, false},
};

// A million hit points outlast the hits of one point of damage, while the 1e9 of the kills still
// fells the dummy.
EnemyView& SpawnDummyBesideHero(const Harness& game, Vec2 offset) {
    static const EnemySettings dummy{.Type = EnemyNormalType::Goblin1, .Stats = {.HitPoints = 1'000'000}};
    const Vec2 place = game.Resolve<PlayerHeroView>().Position() + offset;
    return game.Resolve<IEnemySpawner>().SpawnEnemy(place, dummy, EnemyDropRateSettings::Empty());
}

class UltimateTest : public GameTest, public testing::WithParamInterface<UltimateCase> {
protected:
    // The hero starts at the level that unlocks the ultimate, since a locked one does not answer
    // to Charge.
    void Begin(int wave = 1) {
        StartRun(*this, {.Hero = GetParam().Hero, .Wave = wave, .HeroLevel = HeroUnlockableEffectData::UltimateLevel});
    }

    IPlayerChargedEffectModel& Ultimate() const { return Resolve<IPlayerChargedEffectModel>(); }
    bool IsActive() const { return Ultimate().IsActive().Value(); }
    void FillTheBar() const { Ultimate().Charge(static_cast<float>(Ultimate().Target())); }

    /// Null for an ultimate without modifiers.
    const IToggleableEffect* Modifiers() const {
        // Takes the last core skill to be the ultimate, so the order of CoreSkills matters: a
        // skill appended after it would make the lookup return another effect's modifiers, or
        // null.
        const UniqueEffectType effect =
            Resolve<IHeroModel>().CoreSkills().back()->EffectData().EffectData.UniqueEffectType;
        return Resolve<IStatModifierPool>().ToggleableUniqueEffects().GetValueOrDefault(effect);
    }

    IEnemyModel& SpawnDummy(Vec2 offset) const { return SpawnDummyBesideHero(*this, offset).Model(); }

    // Push and the status effects come from a weapon that is not the hero's, so that a hero
    // charged by weapon hits gains nothing from them and the deed itself is what counts.
    EnemyHitDto HitOf(Deed deed) const {
        constexpr float Deadly = 1e9;
        const WeaponId own = Resolve<IHeroModel>().InitialWeapon();
        // Must differ from the hero's own weapon: a hero who starts with ArcaneWand gets FireOrb
        // here, and the others get ArcaneWand.
        const WeaponId other = own == WeaponId::ArcaneWand ? WeaponId::FireOrb : WeaponId::ArcaneWand;
        switch (deed) {
        case PrimaryHit: return {.WeaponId = own, .Damage = 1};
        case CriticalHit: return {.WeaponId = own, .Damage = 1, .CriticalHitChance = 1};
        case SecondaryHit: return EnemyHitDto::WeaponSecondary(own, 1);
        // Critical on purpose: BladeMaster charges on CriticalHit, and this shows that a critical
        // from another weapon does not count.
        case OtherHit: return {.WeaponId = other, .Damage = 1, .CriticalHitChance = 1};
        case Push: return {.WeaponId = other, .Damage = 1, .PushbackVector = {1, 0}};
        case Burn: return EnemyHitDto::WeaponSecondary(other, 0, StatusEffectDto::Burn(1, 1, 1, 1));
        case Freeze: return EnemyHitDto::WeaponSecondary(other, 0, StatusEffectDto::Freeze(1, 1));
        case Slow: return EnemyHitDto::WeaponSecondary(other, 0, StatusEffectDto::Slow(1, 0.5f));
        case PrimaryKill: return {.WeaponId = own, .Damage = Deadly};
        case SecondaryKill: return EnemyHitDto::WeaponSecondary(own, Deadly);
        case OtherKill: return {.WeaponId = other, .Damage = Deadly};
        }
        return {};
    }

    /// The health that a ring of enemies loses in two seconds.
    float DamageToARing() {
        // Twelve dummies stand 30 degrees apart, even ones at distance 2.5 and odd ones at 5, so
        // index 3 is at 90 degrees and distance 5. The full circle gives an ultimate targets
        // whichever way it is aimed.
        std::vector<IEnemyModel*> ring;
        ring.reserve(12);
        for (int index = 0; index < 12; ++index)
            ring.push_back(
                &SpawnDummy(Vec2{index % 2 == 0 ? 2.5f : 5.0f, 0}.Rotated(30.0f * static_cast<float>(index))));
        Wait(2);
        float damage = 0;
        for (IEnemyModel* enemy : ring) {
            damage += enemy->MaxHp() - enemy->CurrentHp();
            enemy->Deactivate();
        }
        return damage;
    }
};

TEST_P(UltimateTest, ChargesByItsOwnRuleAlone) {
    Begin();
    for (const Deed deed : EnumValues<Deed>()) {
        // A fresh dummy for each deed, since a kill ends the one before and a status effect could
        // linger on it. Progress is read after the spawn, so the comparison covers the hit alone.
        IEnemyModel& enemy = SpawnDummy({6, 0});
        const float before = Ultimate().Progress().Value();
        enemy.Hit(HitOf(deed));
        EXPECT_EQ(Ultimate().Progress().Value() > before, GetParam().ChargedBy.contains(deed)) << EnumName(deed);
    }
}

TEST_P(UltimateTest, ActsAndEndsInAResumedRunAndAcrossDeath) {
    Begin(2);
    // The baseline has to come before the bar is filled, as it measures what the hero does
    // unaided. With 400 lost here, the ultimate must take more than 500 from an equal ring.
    const float damageWithout = GetParam().DealsDamage ? DamageToARing() : 0;
    FillTheBar();
    ASSERT_TRUE(IsActive());
    // A null Modifiers passes, here and in the checks below, because some ultimates have no
    // toggleable effect.
    EXPECT_TRUE(!Modifiers() || Modifiers()->Enabled().Value());
    if (GetParam().DealsDamage)
        EXPECT_GT(DamageToARing(), 1.25f * damageWithout);

    auto& health = Resolve<IPlayerHealthModel>();
    health.KillPlayer();
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(!Modifiers() || !Modifiers()->Enabled().Value());
    EXPECT_FALSE(Resolve<IPlayerModel>().IsAutoControlled());

    health.Revive();
    // The bar is still full after the death, so one more point is enough to start the ultimate
    // again.
    Ultimate().Charge(1);
    EXPECT_TRUE(IsActive()) << "The full bar outlasts a death";
    Step(2);
    // A timer restarted with zero length has run out at once, which spares the test the ultimate's
    // real duration.
    Ultimate().ActiveTimer().StartFromNow(0);
    EXPECT_FALSE(IsActive());
    EXPECT_TRUE(!Modifiers() || !Modifiers()->Enabled().Value());
    EXPECT_FALSE(Resolve<IPlayerModel>().IsAutoControlled());
}

INSTANTIATE_TEST_SUITE_P(Heroes, UltimateTest, testing::ValuesIn(Cases),
                         [](const auto& each) { return std::string(EnumName(each.param.Hero)); });

class HeroKitTest : public GameTest {
protected:
    EnemyView& SpawnDummy(Vec2 offset) const { return SpawnDummyBesideHero(*this, offset); }
    IWeaponModel& Weapon(WeaponId id) const { return Resolve<IPowerUpsPool>().Weapon(id); }
    void SetOffUltimate() const { Resolve<IPlayerChargedEffectModel>().FullCharge(); }

    void QuitAndResume() {
        Resolve<IRunResumeModel>().PersistProgress();
        Play("restart \n tap continueButton \n until touchArea");
    }
};

TEST_F(HeroKitTest, ALockedUltimateAnswersToAPickUpAlone) {
    // No hero level is given, so the ultimate is still locked: a whole target's worth of charge
    // does nothing, while FullCharge sets it off.
    StartRun(*this, {.Hero = HeroId::ArcaneMage});
    auto& ultimate = Resolve<IPlayerChargedEffectModel>();
    ultimate.Charge(static_cast<float>(ultimate.Target()));
    EXPECT_FALSE(Find("ball"));
    ultimate.FullCharge();
    EXPECT_TRUE(Find("ball"));
    ultimate.ActiveTimer().StartFromNow(0);
    EXPECT_FALSE(Find("ball"));
}

TEST_F(HeroKitTest, TheReaperHurriesNearEnemiesMost) {
    StartRun(*this, {.Hero = HeroId::Reaper});
    const auto spawnAt = [this](float distance) -> IEnemyModel& { return SpawnDummy({0, distance}).Model(); };
    const IEnemyModel &onTop = spawnAt(0), &nearby = spawnAt(2), &distant = spawnAt(15);
    const float usual = distant.MovementSpeed();
    Resolve<IPlayerChargedEffectModel>().FullCharge();
    EXPECT_GT(distant.MovementSpeed(), usual);
    EXPECT_GT(nearby.MovementSpeed(), distant.MovementSpeed());
    // The gain is level close to the hero: distances 0 and 2 give the same speed, so it does not
    // go on growing towards zero distance.
    EXPECT_EQ(onTop.MovementSpeed(), nearby.MovementSpeed());
}

TEST_F(HeroKitTest, OnlyMinesOverheatAndDeathEndsIt) {
    StartRun(*this, {.Hero = HeroId::CrazyTinkerer, .HeroLevel = 40});
    const auto& overheated =
        Resolve<IStatModifierPool>().ToggleableUniqueEffects().GetValue(UniqueEffectType::TinkererOverheat)->Enabled();
    const auto shootOften = [this](WeaponId weapon) {
        for (int shot = 0; shot < 200; ++shot)
            Resolve<IGameEventsModel>().OnWeaponShot().OnNext({.WeaponId = weapon});
    };
    shootOften(WeaponId::ArcaneWand);
    EXPECT_FALSE(overheated.Value());
    shootOften(WeaponId::ExplosiveMines);
    EXPECT_TRUE(overheated.Value());
    Resolve<IPlayerHealthModel>().KillPlayer();
    shootOften(WeaponId::ExplosiveMines);
    EXPECT_FALSE(overheated.Value());
}

TEST_F(HeroKitTest, AnotherHerosWeaponBringsNoUltimateIntoAResumedRun) {
    StartRun(*this, {.Hero = HeroId::ArcaneMage});
    Weapon(WeaponId::ExplosiveMines).Upgrade();
    QuitAndResume();
    // Without this check, mines lost on the way through the save would let the missing turret
    // below pass for the wrong reason.
    ASSERT_TRUE(Weapon(WeaponId::ExplosiveMines).IsActive());
    SetOffUltimate();
    EXPECT_TRUE(Find("ball"));
    EXPECT_TRUE(ActiveViews<CrazyTinkererTurretView>(*this).empty());
}

TEST_F(HeroKitTest, TheEvolvedDemonStaffOpensPortalsInAResumedRun) {
    StartRun(*this, {.Hero = HeroId::Warlock});
    Weapon(WeaponId::DemonStaff).MaxOut();
    Weapon(WeaponId::EvolutionDemonStaff).Upgrade();
    QuitAndResume();
    WaitUntil([this] { return !ActiveViews<DemonStaffPortalView>(*this).empty(); }, "a portal");
}

TEST_F(HeroKitTest, ATurretBulletIsNoStrongerOnASlowFrame) {
    StartRun(*this, {.Hero = HeroId::CrazyTinkerer});
    SpawnDummy({0, 14});
    SetOffUltimate();
    const auto bullets = [this] { return ActiveViews<SweptProjectileView>(*this); };
    WaitUntil([&] { return !bullets().empty(); }, "a bullet");
    const float usual = bullets().front()->Dto().ProjectileDamage;

    // One long frame has to make up for several shots. The count below proves that more than one
    // bullet is out, and the loop that the extra time did not go into their damage.
    GetEngine().RunFrame(0.2f);

    ASSERT_GT(bullets().size(), 1u);
    for (const SweptProjectileView* bullet : bullets())
        EXPECT_EQ(bullet->Dto().ProjectileDamage, usual);
}

TEST_F(HeroKitTest, SpinsGoOnAtLessThanADegreeAFrame) {
    for (const HeroId hero : {HeroId::BladeMaster, HeroId::PirateGirlGunslinger, HeroId::Assassin}) {
        StartRun(*this, {.Hero = hero});
        SetOffUltimate();
        Wait(0.5f);
        // The angle is a whole number, and the twenty frames below make just 0.01 s. A spin of 500
        // degrees a second, say, would turn 0.25 degrees a frame and 5 in total; cutting each
        // frame's share to whole degrees would lose it all.
        const int before = Resolve<PlayerHeroView>().CharacterMovementAngle();
        for (int frame = 0; frame < 20; ++frame)
            GetEngine().RunFrame(0.0005f);
        EXPECT_NE(Resolve<PlayerHeroView>().CharacterMovementAngle(), before) << EnumName(hero);
        Restart();
    }
}

TEST_F(HeroKitTest, TheColossusTintsOldAndNewEnemiesUntilItEnds) {
    StartRun(*this, {.Hero = HeroId::Barbarian});
    const Rig& old = SpawnDummy({0, 12}).Animation().GetRig();
    const Color usual = old.GetColor();
    SetOffUltimate();
    // Spawned while the ultimate is on, so its tint cannot come from a single pass over the
    // enemies present at the start.
    const Rig& newcomer = SpawnDummy({0, -12}).Animation().GetRig();
    EXPECT_NE(old.GetColor(), usual);
    EXPECT_EQ(newcomer.GetColor(), old.GetColor());

    Resolve<IPlayerChargedEffectModel>().ActiveTimer().StartFromNow(0);

    EXPECT_EQ(old.GetColor(), usual);
    EXPECT_EQ(newcomer.GetColor(), usual);
}

TEST_F(HeroKitTest, KillsExplodeOnlyOnceTheSkillIsUnlocked) {
    for (const HeroId hero : {HeroId::FrostWizard, HeroId::DarkRanger}) {
        for (const int level : {1, 40}) {
            StartRun(*this, {.Hero = hero, .HeroLevel = level});
            const WeaponId weapon = Resolve<IHeroModel>().InitialWeapon();
            for (int kill = 0; kill < 50; ++kill) {
                IEnemyModel& enemy = SpawnDummy({0, 12}).Model();
                enemy.Hit(EnemyHitDto::WeaponSecondary(weapon, 0, StatusEffectDto::Freeze(1, 1)));
                enemy.Hit({.WeaponId = weapon, .Damage = 1e9});
            }
            // Tested both ways: no explosion at level 1, and at least one left by the fifty kills
            // at level 40.
            EXPECT_EQ(ActiveViews<EnemyDeathExplosionView>(*this).empty(), level == 1) << EnumName(hero) << level;
            Restart();
        }
    }
}

TEST(RateCounterTest, GivesTheSameTotalAtAnyFrameRate) {
    // Powers of two make each frame time exact in a float, so the frames add up to precisely one
    // second. At 64 frames, 30 / 64 = 0.46875 is gained per frame, and the fractions have to be
    // carried over to reach 30.
    for (const int framesPerSecond : {16, 64, 256}) {
        RateCounter counter;
        int total = 0;
        for (int frame = 0; frame < framesPerSecond; ++frame)
            total += counter.Advance(1.0f / static_cast<float>(framesPerSecond), 30);
        EXPECT_EQ(total, 30) << framesPerSecond;
    }
}

} // namespace
} // namespace brackwold
