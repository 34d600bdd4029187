/*
 * Puts the hero through a live run: walking, hits, hazards, health, death, experience, the
 * ultimate and its animations. The fixture holds the hero's view with its health and shield
 * models, and two helpers supply a hazard or a steady attacker. Tests usually raise a stat or
 * cause an event, let a measured time pass, and compare the change with a sum worked out
 * beforehand. Several rely on an effect being there at once, with no frame in between.
 */
#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/app/stats/stat_modifier.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/effects_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_over/i_game_over_panel_trigger_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/modifiers/player_environment_effect_view.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_config.h"
#include "game/run/player/player_hero_view.h"
#include "tests/game/run_fixture.h"
#include "tests/game/stat_bonus.h"

#include <gmock/gmock.h>

namespace brackwold {

namespace {

class PlayerTest : public RunTest {
protected:
    Node& PutHazardOnHero(EnvironmentEffectType type, float damage) {
        // The hazard is a sibling of the hero, not a child, so it stays where it is when the hero
        // walks. The collider is added last, when the layer, type and damage are already set.
        Node& node = Hero.GetNode().Parent()->CreateChild("hazard");
        node.SetPosition(Hero.Position());
        node.SetLayer(LayerHash::PlayerEnvironmentEffects);
        auto& hazard = node.Add<PlayerEnvironmentEffectView>();
        hazard.SetEffectType(type);
        hazard.SetDamage(damage);
        node.Add<CircleCollider>().SetRadius(5);
        return node;
    }

    /// Keeps an enemy that cannot be killed on top of the hero, and returns the health lost meanwhile.
    float LossToAnEnemyIn(float seconds) {
        auto& spawner = Resolve<IEnemySpawner>();
        WaitUntil([&] { return spawner.EnemyCount() > 0; }, "an enemy");
        const SpawnedEnemy enemy = spawner.SpawnedEnemies().front();
        // The hero's own weapon would otherwise kill the enemy and cut the measurement short.
        enemy.Model->SetInvulnerable(true);
        // Moves the enemy back onto the hero each frame. The subscription ends with this method,
        // which also keeps the captured enemy from being used after it is gone.
        const SerialDisposable held(OnFrame().Subscribe([&] { enemy.View->SetPosition(Hero.Position()); }));
        const float before = Health.CurrentHealth().Value();
        Wait(seconds);
        return before - Health.CurrentHealth().Value();
    }

    PlayerHeroView& Hero = Resolve<PlayerHeroView>();
    IPlayerHealthModel& Health = Resolve<IPlayerHealthModel>();
    IPlayerShieldModel& Shield = Resolve<IPlayerShieldModel>();
    Disposer Watching;
};

TEST_F(PlayerTest, WalksByJoystickAndByKeysAndKeepsItsFacing) {
    const Vec2 start = Hero.Position();
    Input& input = Resolve<Input>();
    input.PressPointer({300, 600});
    Step();
    // A drag of 10 to the right is enough for full speed, about 6 units a second, so half a second
    // covers 3.
    input.MovePointer({310, 600});
    Wait(0.5f);
    input.ReleasePointer({310, 600});
    // The joystick is already released, and the hero must still face right after this pause.
    Wait(0.2f);
    EXPECT_NEAR(Hero.Position().X - start.X, 3, 0.25);
    EXPECT_NEAR(Hero.Direction().X, 1, 0.01);

    PutHazardOnHero(EnvironmentEffectType::Slow, 0);
    Step(2);
    Press(Key::Up, 0.5f);
    EXPECT_NEAR(Hero.Position().Y - start.Y, 1.5, 0.2) << "a slowing hazard halves the speed";
}

TEST_F(PlayerTest, AnEnemyHitsOnceASecondUnlessShieldedOrEvaded) {
    const float oneHit = LossToAnEnemyIn(0.5f);
    EXPECT_GT(oneHit, 0);
    // A whole second costs the same as the first half did, so one hit falls in each.
    EXPECT_FLOAT_EQ(LossToAnEnemyIn(1), oneHit);

    Shield.ActivateShieldFor(1);
    // A shorter shield must not cut the longer one down: at 0.9 seconds the hero is still unhurt,
    // and the warning of the end is on.
    Shield.ActivateShieldFor(0.1f);
    EXPECT_EQ(LossToAnEnemyIn(0.9f), 0);
    EXPECT_TRUE(Shield.IsWarningEnd().Value());
    EXPECT_GT(LossToAnEnemyIn(1), 0);

    // The stat works downwards: taking 1 off it makes every hit miss. The wait is longer than the
    // gap between hits, so no loss cannot be mere luck.
    RaiseStat(*this, StatType::EvasionChance, -1);
    EXPECT_EQ(LossToAnEnemyIn(1.1f), 0);
}

TEST_F(PlayerTest, EachKindOfHazardHurtsByItsOwnRule) {
    using enum EnvironmentEffectType;
    const PlayerConfig& config = Resolve<PlayerConfig>();
    const float full = Health.MaxHealth();
    // The damage field is health points for the first kind and a share of the maximum for the next
    // two. Burn and poison take their share from the player config, so theirs is 0. Shares are of
    // full health, not of what is left: the second case begins 30 short and still loses a tenth of
    // the full value.
    const struct {
        EnvironmentEffectType Type;
        float Damage;
        float Loss;
    } cases[] = {{InstantDamage, 30, 30},
                 {InstantDamagePercentage, 0.1f, 0.1f * full},
                 {PercentDamageOverTime, 0.1f, 0.1f * full},
                 {Burn, 0, config.BurnHealthPercentDamage * full},
                 {Poison, 0, config.PoisonHealthPercentDamage * full}};
    for (const auto& [type, damage, loss] : cases) {
        const float before = Health.CurrentHealth().Value();
        Node& hazard = PutHazardOnHero(type, damage);
        Wait(0.1f);
        hazard.Destroy();
        // The hazard is gone by now, so the total also includes what a lasting effect takes after
        // contact.
        Wait(0.5f);
        EXPECT_NEAR(before - Health.CurrentHealth().Value(), loss, 0.01) << EnumName(type);
    }
}

// Whoever hears of the wave's end finds the hero free of what it stood in, and standing on does not bring it back.
TEST_F(PlayerTest, TheEndOfAWaveFreesTheHeroOfItsHazardsAtOnce) {
    PutHazardOnHero(EnvironmentEffectType::Slow, 0);
    Wait(0.1f);
    ASSERT_TRUE(Hero.IsSlowed());
    // Starts as true, so the test also fails if the event never comes.
    bool slowedAtTheEnd = true;
    Resolve<IGameEventsModel>().OnWaveComplete().Subscribe([&] { slowedAtTheEnd = Hero.IsSlowed(); }).AddTo(Watching);
    Resolve<ILevelModel>().CompleteWave(false);
    // No frame has passed since the wave was completed, so the hero was freed and the event sent
    // within that call.
    EXPECT_FALSE(slowedAtTheEnd);
    Wait(0.5f);
    EXPECT_FALSE(Hero.IsSlowed());
}

TEST_F(PlayerTest, DamageIsReflectedAndAPushbackClearsTheCrowd) {
    RaiseStat(*this, StatType::ReflectDamage, 0.1);
    auto& spawner = Resolve<IEnemySpawner>();
    WaitUntil([&] { return spawner.EnemyCount() > 0; }, "an enemy");
    const SpawnedEnemy enemy = spawner.SpawnedEnemies().front();
    enemy.View->SetPosition(Hero.Position() + Vec2{0.6f, 0});
    Step(3);
    EXPECT_LT(enemy.Model->CurrentHp(), enemy.Model->MaxHp());

    // Being invulnerable, the enemy survives to have its distance measured after the push.
    enemy.Model->SetInvulnerable(true);
    Hero.RevivePushback().Forget();
    Wait(0.3f);
    EXPECT_GT(Distance(enemy.View->Position(), Hero.Position()), 4);
}

TEST_F(PlayerTest, HealthFollowsItsStats) {
    const float full = Health.MaxHealth();
    RaiseStat(*this, StatType::ReceivedDamageReduction, -0.5);
    // Half of the 400 gets through, so 200 is lost. The raised maximum then adds 20 to the current
    // health too, and the heal of 100 grows by half to 150, which leaves the hero 30 below the old
    // maximum.
    Health.ApplyDamage(400);
    RaiseStat(*this, StatType::CharacterHealth, 20);
    RaiseStat(*this, StatType::HealBonus, 0.5);
    Health.ApplyHeal(PlayerHealSource::HealthPotion, 100, true);
    EXPECT_FLOAT_EQ(Health.CurrentHealth().Value(), full - 200 + 20 + 150);

    RaiseStat(*this, StatType::CharacterHealthRegen, 60);
    Wait(0.2f);
    // Regeneration makes up what is missing and stops at the new maximum, 20 above the old one.
    EXPECT_FLOAT_EQ(Health.CurrentHealth().Value(), full + 20);
}

TEST_F(PlayerTest, DeathEndsTheSavedRunAndAReviveBringsItBackWithTheFreeReviveUsed) {
    auto& progress = Resolve<IProgressPersistence>();
    // A saved run has to exist first, or its end on death could not be seen.
    progress.PersistRun({});
    RaiseStat(*this, StatType::FreeRevives, 1);
    int requests = 0;
    const SerialDisposable counting(
        Resolve<IGameOverPanelTriggerModel>().OnTriggerPanel().Subscribe([&] { ++requests; }));

    Health.KillPlayer();
    EXPECT_FALSE(progress.RunInProgress());
    // The saved run ends at once, but the panel is asked for only after a delay, and just once.
    Wait(1.6f);
    EXPECT_EQ(requests, 1);

    Health.Revive();
    EXPECT_TRUE(Health.IsFullHealth());
    // Stops the test here if no run is saved, as the next lines dereference it.
    ASSERT_TRUE(progress.RunInProgress());
    EXPECT_EQ(progress.RunSavegame()->RevivedCount, 1);
    EXPECT_EQ(progress.RunSavegame()->FreeRevivesUsed, 1);
}

TEST_F(PlayerTest, SurplusExperienceCarriesOverAndEachLevelQueuesAChoice) {
    const std::vector<int>& needed = Resolve<PlayerConfig>().DefaultExperiencePerLevel;
    auto& level = Resolve<IPlayerLevelModel>();
    const ReactiveProperty<int>& queued = Resolve<IPowerUpSelectionModel>().QueuedUpgradesCount();
    const int queuedBefore = queued.Value();
    RaiseStat(*this, StatType::XpBonus, 0.5);
    level.AddExperience(1);
    // Each point counts as 1.5, and two make exactly 3. Rounding each one by itself would give 2
    // or 4.
    level.AddExperience(1);
    EXPECT_EQ(level.Experience().Value(), 3);

    RaiseStat(*this, StatType::XpBonus, -0.5);
    // Pays for levels 1 and 2 exactly, so the hero reaches level 3 with the earlier 3 points left
    // over and two choices queued.
    level.AddExperience(needed[1] + needed[2]);
    EXPECT_EQ(level.Level().Value(), 3);
    EXPECT_EQ(level.Experience().Value(), 3);
    EXPECT_EQ(queued.Value(), queuedBefore + 2);
    EXPECT_TRUE(Shield.IsInvincible().Value());

    level.AddExperience(10'000'000);
    EXPECT_TRUE(level.IsMaxLevel().Value());
    // At the top level no surplus is kept.
    EXPECT_EQ(level.Experience().Value(), 0);
}

TEST_F(PlayerTest, APickUpLendsAnUltimateAndGivesTheChargeBack) {
    auto& ultimate = Resolve<IPlayerChargedEffectModel>();
    // Needs 10 points of charge, and the effect is over within the 0.3 seconds waited below.
    const ChargedEffectData data{10, 0.2f, "arcane_mage_ult_skill_name"};
    // Here the hero has no ultimate of its own, so the control is off again once the lent one
    // ends.
    ultimate.Setup(data, false);
    ultimate.FullCharge();
    EXPECT_TRUE(ultimate.IsActiveFromPickup().Value().FromPickup);
    Wait(0.3f);
    EXPECT_FALSE(ultimate.Enabled().Value());

    ultimate.Setup(data, true);
    ultimate.Charge(6);
    ultimate.FullCharge();
    // A charge gained while the lent ultimate runs is dropped: the hero gets back the 6 it had,
    // not 7.
    ultimate.Charge(1);
    Wait(0.3f);
    EXPECT_EQ(ultimate.Progress().Value(), 6);

    // 6 + 4 reaches the 10 needed, so this time the ultimate is the hero's own. Filling the charge
    // again while it runs leaves nothing behind.
    ultimate.Charge(4);
    EXPECT_TRUE(ultimate.IsActive().Value());
    ultimate.FullCharge();
    Wait(0.3f);
    EXPECT_EQ(ultimate.Progress().Value(), 0);
}

TEST_F(PlayerTest, EachHandSwingsByItselfAndAnUltimateCutsBothShort) {
    HumanoidAnimation& animation = Hero.HumanoidAnimation();
    animation.Attack(Side::Right);
    EXPECT_TRUE(animation.WaitingToAttackNow(Side::Right));
    // A swing has two stages, up to the release and from there to its end. The left hand starts
    // while the right is in its second stage, so neither waits for the other.
    WaitUntil([&] { return !animation.WaitingToAttackNow(Side::Right); }, "the release");
    animation.Attack(Side::Left);
    EXPECT_TRUE(animation.WaitingToAttackEnd(Side::Right));
    // The shot leaves from in front of the hero, measured along its facing.
    EXPECT_GT(Dot(Hero.ShotPosition(Side::Right) - Hero.Position(), Hero.Direction()), 1);

    animation.Attack(Side::Ultimate);
    EXPECT_FALSE(animation.WaitingToAttackNow(Side::Left) || animation.WaitingToAttackEnd(Side::Right));
}

TEST_F(PlayerTest, AnEvolutionLookThatTheFigureLacksIsLoggedAndTheRunGoesOn) {
    HumanoidAnimation& animation = Hero.HumanoidAnimation();
    static SkeletalHeroData data;
    // The skin is one the figure does have, which leaves the slot as the missing part.
    data.DefaultSkinName = animation.SkeletonAnimation().GetFigure();
    data.EvolutionIsSlots = true;
    data.EvoSlots = {"no_such_slot"};

    animation.SetHero(data);
    animation.IsHeroEvolved(true);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors.front(), testing::HasSubstr("no_such_slot"));
}

TEST_F(PlayerTest, SwappingInTheEvolvedWeaponEndsAHitFlash) {
    HumanoidAnimation& animation = Hero.HumanoidAnimation();
    animation.SetMaterial(PlayerMaterialType::Hit);
    // The flash has to be showing first, or the zero afterwards would mean nothing.
    ASSERT_GT(animation.SkeletonAnimation().CurrentPaint().FillPhase, 0);

    animation.IsHeroEvolved(true);
    EXPECT_EQ(animation.SkeletonAnimation().CurrentPaint().FillPhase, 0);
}

} // namespace

} // namespace brackwold
