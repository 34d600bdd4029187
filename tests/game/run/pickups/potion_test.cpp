/*
 * Drinks potions by direct call, through the run's menu and through a separate panel, and checks
 * the effect, the stock and the gems that remain. Timing tests shorten the tuning first and then
 * enter the playground, while the others play scripted taps. The final suite crashes an
 * adventure's run after a drink and leaves the resume panel by each of two buttons.
 */
#include "engine/render/camera.h"
#include "game/app/pause/i_pause_service.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/pickups/potions/i_potions_handler.h"
#include "game/run/pickups/potions/i_potions_hud_presenter.h"
#include "game/run/pickups/potions/potions_config.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/services/ads/i_ad_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

// These are named only as template arguments for opening a panel, so declarations are enough here.
class AdventurePanelView;
class PotionsPanelView;

namespace {

class PotionTest : public GameTest {
protected:
    void Drink(PotionType type) { Resolve<IPotionsHandler>().UsePotion(type); }
    double Stat(StatType type) { return Resolve<IPlayerStatsModel>().Get(type).Value(); }
    bool IsMenuOpen() { return Resolve<IPotionsHudPresenter>().PotionsMenuIsOpened().Value(); }

    // Changes the tuning before the run is entered, so that the run starts with the short
    // durations. Shock waves then come one second apart.
    void EnterWithDuration(float seconds) {
        for (PotionData& potion : _config->Potions)
            potion.Stats.SetValue(StatType::WeaponDuration, seconds);
        _config->ShockWaveFrequency = 1;
        // The enemies outlast the hero's weapon, though not a shock wave.
        EnterPlayground(*this, 1000);
    }

private:
    ChangedTuning<PotionsConfig> _config{Resolve<const PotionsConfig>()};
};

} // namespace

TEST_F(PotionTest, EachPotionLastsFromItsLatestDrink) {
    EnterWithDuration(2);
    // Every measure is read as a number, so a flag (0 or 1), a stat and the camera's size can
    // share one table. Rage is listed twice because it changes both a stat and the camera.
    const std::pair<PotionType, std::function<double()>> cases[] = {
        {PotionType::Shield, [&] { return Resolve<IPlayerShieldModel>().IsInvincible().Value(); }},
        {PotionType::Rage, [&] { return Stat(StatType::WeaponCooldown); }},
        {PotionType::Rage, [&] { return Resolve<GameCameraView>().GetCamera().Size(); }},
        {PotionType::Defence, [&] { return Stat(StatType::ReceivedDamageReduction); }},
        {PotionType::ExplodingEnemies, [&] { return Stat(StatType::EnemiesExplodeOnDeathChance); }},
        {PotionType::DoubleProjectile, [&] { return Stat(StatType::DoublePhysicalProjectileChance); }},
    };
    for (const auto& [type, measure] : cases) {
        SCOPED_TRACE(fmt::format("{}", type));
        // Read anew for each case, after the previous potion has worn off.
        const double sober = measure();
        Drink(type);
        Wait(1);
        Drink(type);
        // With two seconds a drink, the first ends at 2 and the second, taken at 1, at 3. The
        // effect must still hold at 2.8 and be gone at 3.7; if durations added up, it would last
        // until 4 and fail the second check.
        Wait(1.8f);
        EXPECT_NE(measure(), sober);
        Wait(0.9f);
        EXPECT_NEAR(measure(), sober, 0.001);
    }
}

TEST_F(PotionTest, TheShockwavePotionPulsesUntilItsEnd) {
    EnterWithDuration(2);
    Drink(PotionType::Shockwave);
    // The goblins arrive 1.9 seconds into a potion of 2, so a pulse right at the end has to catch
    // them.
    Play("wait 1.9 \n spawn Goblin1 3 \n wait 2");
    EXPECT_EQ(Resolve<IEnemySpawner>().EnemyCount(), 0);
    // The same wait after the potion has ended leaves all three alive, which shows that the pulses
    // have stopped.
    Play("spawn Goblin1 3 \n wait 2");
    EXPECT_EQ(Resolve<IEnemySpawner>().EnemyCount(), 3);
}

TEST_F(PotionTest, TheMenuPausesTheRunAndDrinksFromTheStock) {
    EnterPlayground(*this);
    // The two stocks make 100 together, which is shown as 99+.
    Play("currency PotionE 2 \n currency PotionD 98 \n expect 99+ \n tap mainPotion/potionButton \n wait 1");
    EXPECT_TRUE(Resolve<IPauseService>().IsPaused());
    Tap("invisibleButton");
    EXPECT_FALSE(IsMenuOpen());

    // The shield drink takes one PotionE from the stock, 2 to 1, and closes the menu by itself.
    Play("tap mainPotion/potionButton \n wait 1 \n tap Shield/potionButton \n holds PotionE 1");
    EXPECT_FALSE(IsMenuOpen());
    EXPECT_TRUE(Resolve<IPlayerShieldModel>().IsInvincible().Value());
}

TEST_F(PotionTest, AnEmptySlotSellsAPotionOnlyToThoseWhoCanPay) {
    EnterPlayground(*this);
    // Short of gems, the shop opens over the run, and the menu waits below it.
    Play("currency Gems 39 \n tap mainPotion/potionButton \n wait 1 \n tap Shield/potionButton \n until shop_panel \n "
         "wait 1 \n key back \n until-gone shop_panel \n holds Gems 39");
    EXPECT_TRUE(IsMenuOpen());

    // With enough gems, the tap asks first: Escape declines, leaving the 45 gems whole and the
    // hero unshielded.
    Play("currency Gems 45 \n tap Shield/potionButton \n wait 1");
    Press(Key::Escape);
    Play("wait 1 \n holds Gems 45");
    EXPECT_FALSE(Resolve<IPlayerShieldModel>().IsInvincible().Value());

    // Confirming pays 45 - 40 = 5. The stock stays at 0 because the bought potion is drunk at
    // once.
    Play("tap Shield/potionButton \n tap mainButton \n wait 1 \n holds Gems 5 \n holds PotionE 0");
    EXPECT_FALSE(IsMenuOpen());
    EXPECT_TRUE(Resolve<IPlayerShieldModel>().IsInvincible().Value());
}

TEST_F(PotionTest, ThePanelSellsPotionsThatTheCampaignHasNoMenuFor) {
    Resolve<IPanelManagementService>().Open<PotionsPanelView>();
    // Bought here, the potion goes into the stock instead of being drunk: 50 - 40 leaves 10 gems
    // and one PotionD.
    Play("currency Gems 50 \n wait 1 \n tap Rage/buyButton \n tap mainButton \n wait 1 \n holds Gems 10 \n holds "
         "PotionD 1");
    StartRun(*this);
    EXPECT_EQ(Find("mainPotion"), nullptr);
}

/// The way out of the resume panel, and how many shield potions are then held of the two there were.
using PotionWayBack = std::pair<const char*, int>;

class PotionResumeTest : public GameTest, public testing::WithParamInterface<PotionWayBack> {};

// An adventure's run comes back to its last checkpoint, before a potion drunk since: a continued run has the potion
// back, as it plays that stretch again without its effect, while a run given up keeps it spent.
TEST_P(PotionResumeTest, APotionDrunkSinceTheCheckpointIsBackInAContinuedRun) {
    const auto [button, held] = GetParam();
    Play("chapter 16");
    Resolve<IPanelManagementService>().Open<AdventurePanelView>();
    Play("wait 5 \n expect Let's go \n tap playButton \n wait 3 \n tap tile1_1/button \n tap playButton \n"
         "until touchArea 20 \n strength 20 \n autoplay 3");
    // An ad puts the run at risk, and its checkpoint comes first.
    Resolve<IAdService>().PlayRewardedAd({}).Forget();
    // The stock is set after the checkpoint, and the drink brings it from 2 to 1. Continuing must
    // therefore undo the drink alone and show 2, while giving up shows 1.
    Play("wait 1 \n autoplay 2 \n currency PotionE 2 \n tap mainPotion/potionButton \n wait 1 \n"
         "tap Shield/potionButton \n holds PotionE 1 \n autoplay 2");

    Play(fmt::format("background \n crash \n foreground \n wait 1 \n tap {} \n wait 1 \n holds PotionE {}", button,
                     held));
}

INSTANTIATE_TEST_SUITE_P(Adventure, PotionResumeTest,
                         testing::Values(PotionWayBack{"continueButton", 2}, PotionWayBack{"abortButton", 1}));

} // namespace brackwold
