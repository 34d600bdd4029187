/*
 * Covers the crystals of a run and the effects that they set off. Tests of the crystals themselves
 * let the field fill up or put one down with PlaceCrystal, then hit it and have it picked up.
 * Tests of effects call Activate, which goes through the cheat handler and needs no crystal. An
 * effect is then judged by the model or view that keeps its time, and by the number of timer
 * badges on the screen.
 */
#include "engine/render/sprite_renderer.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/i_tome_model.h"
#include "game/run/hud/timers/pick_up_item_timer_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/breakable_item_config.h"
#include "game/run/pickups/breakable_item_view.h"
#include "game/run/pickups/i_breakable_item_handler.h"
#include "game/run/pickups/i_breakable_items_pool_provider.h"
#include "game/run/pickups/i_coin_rush_pick_up_model.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "game/run/player/companions/dragon/dragon_companion_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/run/crystals.h"
#include "tests/game/active_views.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

namespace {

using enum BreakableItemType;

class CrystalTest : public GameTest {
protected:
    void Activate(BreakableItemType type) { Resolve<ICheatBreakableItemHandler>().ActivateBreakable(type); }
    int Crystals() { return static_cast<int>(ActiveViews<BreakableItemView>(*this).size()); }
    int Badges() { return static_cast<int>(ActiveViews<PickUpItemTimerView>(*this).size()); }
    int Drops() { return static_cast<int>(Resolve<IEnemyDropItemSpawner>().SpawnedItems().Count()); }
};

} // namespace

TEST_F(CrystalTest, OnlyReachedKindsStandOnTheFieldUntilTheBossComes) {
    StartRun(*this);
    // The comparison is of whole vectors, so it fixes the order of the allowed kinds as well as
    // which they are.
    EXPECT_EQ(Resolve<IBreakableItemsPoolProvider>().AllowedBreakableItems(), (std::vector{Shockwave, Shield, Magnet}));
    EXPECT_GT(Crystals(), 0);

    StartRun(*this, {.Wave = 9});
    ASSERT_EQ(Resolve<ILevelModel>().WaveType(), WaveType::Boss);
    EXPECT_EQ(Crystals(), 0);
}

TEST_F(CrystalTest, RecycledGroundGivesItsCrystalsBack) {
    StartRun(*this);
    const ChangedTuning config(Resolve<const BreakableItemConfig>());
    // With the chance at 100 the count below does not hang on luck.
    config->DropChance = 100;
    // Thirty moves of 16 take the hero 480 units up, far from the ground he started on. The steps
    // after each move give the floor time to follow, so slices are reused again and again.
    for (int slices = 0; slices < 30; ++slices) {
        Resolve<PlayerHeroView>().GetNode().Translate({0, 16});
        Step(3);
    }
    // This matches the 25 slices that the floor is made of, one crystal for each. If crystals
    // stayed behind when their ground was reused, the number would go on growing.
    EXPECT_EQ(Crystals(), 25);
}

TEST_F(CrystalTest, ACrystalCracksBreaksAndIsCollectedOnce) {
    StartRun(*this);
    BreakableItemView& crystal = PlaceCrystal(*this, Shield, {0, -1}, 6);
    const SpriteRenderer& picture = crystal.GetNode().Find("crystal")->Require<SpriteRenderer>();
    std::vector<int> hitsThatCracked;
    // Five of the six hits are made here, and a hit is noted when it changes the picture. The
    // picture changes at every second hit, so 2 and 4 are noted, and after 5 the crystal is still
    // whole.
    for (int hits = 1; hits < 6; ++hits) {
        const Sprite* before = picture.GetSprite();
        crystal.Hit();
        if (picture.GetSprite() != before)
            hitsThatCracked.push_back(hits);
    }
    EXPECT_EQ(hitsThatCracked, (std::vector{2, 4}));
    EXPECT_FALSE(crystal.IsBroken());

    crystal.Hit();
    Wait(1);
    EXPECT_FALSE(crystal.IsActive());
    // A second has gone by since the breaking hit, so the shield's full time is longer than the 6
    // seconds asked for here.
    EXPECT_GT(Resolve<IPlayerShieldModel>().ActiveFor(), 6);
    EXPECT_TRUE(Resolve<ICollectionPersistence>().GetIsDiscovered(Shield));
}

TEST_F(CrystalTest, WeaponsBreakCrystalsAndTheDeadLeaveThemLying) {
    StartRun(*this);
    BreakableItemView& crystal = PlaceCrystal(*this, Magnet, {0, 6}, 1);
    Play("spawn Goblin1 1");
    // The crystal is put between the hero and the goblin, 4 units short of it, so that a shot at
    // the goblin meets the crystal on its way.
    Resolve<IEnemySpawner>().SpawnedEnemies().back().View->SetPosition(crystal.Position() + Vec2{0, 4});
    WaitUntil([&] { return crystal.IsBroken(); }, "a shot to hit the crystal", 5);

    Resolve<IPlayerHealthModel>().KillPlayer();
    // The crystal is broken but not yet collected when the hero dies. The pick-up then has to do
    // nothing: the crystal stays active and its kind undiscovered.
    Resolve<IBreakableItemHandler>().PickUpItem(crystal);
    EXPECT_TRUE(crystal.IsActive());
    EXPECT_FALSE(Resolve<ICollectionPersistence>().GetIsDiscovered(Magnet));
}

TEST_F(CrystalTest, TimedEffectsAndTheirBadgesEndWhenTheyShould) {
    EnterPlayground(*this, 1000);
    Play("spawn Goblin1 1");
    // The goblin has to live through all the cases, since the check for Freeze holds a reference
    // to its model.
    const IEnemyModel& enemy = *Resolve<IEnemySpawner>().SpawnedEnemies().front().Model;
    const std::pair<BreakableItemType, std::function<bool()>> cases[] = {
        {Freeze, [&] { return enemy.IsFrozen(); }},
        {Shield, [&] { return Resolve<IPlayerShieldModel>().IsInvincible().Value(); }},
        {GoldRush, [&] { return Resolve<ICoinRushPickUpModel>().ActiveFor() > 0; }},
        {Rage, [&] { return Resolve<IGameplayStatModifierPool>().AnyRageEffectsActive().Value(); }},
        {FireBreath, [&] { return Resolve<DragonCompanionView>().TimeLeft() > 0; }},
    };
    const auto& config = Resolve<const BreakableItemConfig>();
    for (const auto& [type, isAtWork] : cases) {
        SCOPED_TRACE(fmt::format("{}", type));
        Activate(type);
        // The badge comes with the effect, which knows its time as the bus hears of it.
        EXPECT_EQ(Badges(), 1);
        // The effect is checked on both sides of its end. For a duration d the first look is at d
        // - 0.5 and the second at d + 0.7, or d + 2.5 for the dragon. One case ends before the
        // next begins, so there is one badge at a time.
        Wait(config.ItemsById.GetValue(type).Stats.GetValue(StatType::WeaponDuration) - 0.5f);
        EXPECT_TRUE(isAtWork());
        EXPECT_EQ(Badges(), 1);
        // The dragon takes a moment to wake before its time runs.
        Wait(type == FireBreath ? 3 : 1.2f);
        EXPECT_FALSE(isAtWork());
        EXPECT_EQ(Badges(), 0);
    }
}

TEST_F(CrystalTest, ACoinRushPaysOneCoinADeathAndTheMagnetFetchesThem) {
    EnterPlayground(*this);
    Activate(GoldRush);
    // A second rush on top of the first must not double the pay: four deaths still leave four
    // coins.
    Activate(GoldRush);
    Play("spawn Goblin1 4 \n strike 9999 None \n wait 0.1");
    EXPECT_EQ(Drops(), 4);

    Activate(Magnet);
    Wait(2);
    EXPECT_EQ(Drops(), 0);
    // The one badge is the coin rush's, still running; the magnet works without a badge of its
    // own.
    EXPECT_EQ(Badges(), 1);

    Resolve<ICoinRushPickUpModel>().Deactivate();
    Play("spawn Goblin1 4 \n strike 9999 None \n wait 0.1");
    // With the rush ended the same four deaths leave nothing, so the coins above came from the
    // rush alone.
    EXPECT_EQ(Drops(), 0);
}

TEST_F(CrystalTest, AShockwaveClearsTheCrowdAndAnUltimateCrystalGrantsOnePhase) {
    EnterPlayground(*this, 1000);
    Play("spawn Goblin1 3 \n wait 0.2");
    Activate(Shockwave);
    Wait(2);
    EXPECT_EQ(Resolve<IEnemySpawner>().EnemyCount(), 0);

    const IPlayerChargedEffectModel& ultimate = Resolve<IPlayerChargedEffectModel>();
    Activate(UltimateActivate);
    Wait(0.1f);
    EXPECT_TRUE(ultimate.IsActive().Value());
    Wait(static_cast<float>(ultimate.Duration()) + 0.5f);
    EXPECT_FALSE(ultimate.IsActive().Value());
}

TEST_F(CrystalTest, ADurationTomeLengthensEffects) {
    EnterPlayground(*this);
    Activate(GoldRush);
    const float plain = Resolve<ICoinRushPickUpModel>().ActiveFor();
    Resolve<IPowerUpsPool>().Tome(TomeId::WeaponDuration).Upgrade();
    Activate(GoldRush);
    EXPECT_GT(Resolve<ICoinRushPickUpModel>().ActiveFor(), plain);
    // No time passes between the two activations, so the first rush is still whole at the second.
    // Adding the times up would give more than twice the plain one; staying below that shows that
    // the second replaces the first.
    EXPECT_LT(Resolve<ICoinRushPickUpModel>().ActiveFor(), 2 * plain);
}

TEST_F(CrystalTest, EffectsAreClearedBeforeTheLastWave) {
    StartRun(*this);
    for (const BreakableItemType type : {Shield, GoldRush, Rage, FireBreath, UltimateActivate})
        Activate(type);
    Wait(1);
    EXPECT_TRUE(Resolve<IPlayerChargedEffectModel>().IsActive().Value());
    // All five effects run side by side, each with a badge, before the jump to the last wave.
    EXPECT_EQ(Badges(), 5);

    Resolve<ICheatLevelModel>().SkipToWave(Resolve<ILevelModel>().WaveCount() - 1);
    // Three steps are too short for the effects to run out by themselves, so the zeros below come
    // from the clearing. Each effect is asked for separately, as a badge could vanish while its
    // effect went on.
    Step(3);
    EXPECT_EQ(Badges(), 0);
    EXPECT_FALSE(Resolve<IPlayerChargedEffectModel>().IsActive().Value());
    EXPECT_FALSE(Resolve<IGameplayStatModifierPool>().AnyRageEffectsActive().Value());
    EXPECT_EQ(Resolve<IPlayerShieldModel>().ActiveFor(), 0);
    EXPECT_EQ(Resolve<ICoinRushPickUpModel>().ActiveFor(), 0);
    EXPECT_EQ(Resolve<DragonCompanionView>().TimeLeft(), 0);
}

} // namespace brackwold
