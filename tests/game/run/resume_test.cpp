#include "base/lifetime/disposer.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/persistence/savegame_save_scheduler.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_run_resume_model.h"
#include "game/run/level/level_revive_model.h"
#include "game/run/pickups/breakable_item_view.h"
#include "game/run/pickups/i_breakable_item_handler.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/services/ads/i_ad_service.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_config.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/run_fixture.h"
#include "tests/game/stat_bonus.h"

namespace brackwold {

namespace {

class ResumeTest : public RunTest {
protected:
    IProgressPersistence& Progress() const { return Resolve<IProgressPersistence>(); }

    std::string Hero() const {
        std::string hero = fmt::format("health {:.0f}, xp {}", Resolve<IPlayerHealthModel>().CurrentHealth().Value(),
                                       Resolve<IPlayerLevelModel>().Experience().Value());
        for (const IPowerUpModel* powerUp : Resolve<IPowerUpsPool>().PowerUpModels()) {
            if (powerUp->IsActive())
                hero += fmt::format(", {} {}", powerUp->Data().Name(), powerUp->Level().Value());
        }
        return hero;
    }
};

TEST_F(ResumeTest, ContinuesWithTheHeroAsStoredAndAnEarnedHeal) {
    auto& powerUps = Resolve<IPowerUpsPool>();
    powerUps.Weapon(WeaponId::IceWand).MaxOut();
    powerUps.Tome(TomeId::WeaponArea).Upgrade();
    Resolve<IPlayerLevelModel>().AddExperience(1);
    auto& health = Resolve<IPlayerHealthModel>();
    health.ApplyDamage(300);
    Resolve<IRunResumeModel>().PersistProgress();
    health.ApplyHeal(PlayerHealSource::WaveCompletePanel, 100, false);
    const std::string stored = Hero();
    health.ApplyHeal(PlayerHealSource::HealthPotion, 50, false);

    Play("restart \n tap continueButton \n until touchArea");
    EXPECT_EQ(Hero(), stored);
}

TEST_F(ResumeTest, AnAdMakesEvenTheFirstWaveResumable) {
    EXPECT_FALSE(Progress().RunInProgress());
    Resolve<IAdService>().PlayRewardedAd({}).Forget();
    Play("wait 0.5 \n restart \n expect Chapter 1, Wave 1");
}

TEST_F(ResumeTest, AUsedFreeReviveDoesNotComeBack) {
    RaiseStat(*this, StatType::FreeRevives, 1);
    RunSavegame run;
    run.RevivedCount = 1;
    run.FreeRevivesUsed = 1;
    Progress().PersistRun(run);
    const ILevelReviveModel& revives = Resolve<Container>().Create<LevelReviveModel>();
    EXPECT_EQ(revives.FreeRevivesRemaining(), 0);
    EXPECT_EQ(revives.PaidRevivesCount(), 0);
}

TEST_F(ResumeTest, DropsARunThatCannotBeContinued) {
    for (const GameMode mode : {GameMode::Dungeon, GameMode::Adventure, GameMode::Arena, GameMode::BossEvent}) {
        RunSavegame run;
        run.GameMode = mode;
        Progress().PersistRun(run);
        Restart();
        EXPECT_FALSE(Progress().RunInProgress() || Find("abortButton")) << EnumName(mode);
    }

    RunSavegame overfull;
    for (const TomeId tome : Resolve<const PowerUpsConfig>().TomeToUnlockChapter.Keys())
        overfull.TomeToLevel[static_cast<int>(tome)] = 0;
    Progress().PersistRun(overfull);
    Restart();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Progress().RunInProgress());
}

/// The savegame to start from, and the run.
using CampaignRun = std::pair<const char*, const char*>;

class WaveCheckpointTest : public GameTest, public testing::WithParamInterface<CampaignRun> {};

// A won wave pays as it ends, and the place to come back to moves past it in the same frame: a game that dies before
// the next wave comes back after the wave that it was paid for, not before it to be paid again.
TEST_P(WaveCheckpointTest, AGameThatDiesAsAWaveIsPaidComesBackPastThatWave) {
    Play(GetParam().first);
    Play(GetParam().second);
    Play("strength 20");
    int won = 0;
    Disposer watching;
    Resolve<IGameEventsModel>().OnWaveComplete().Subscribe([&won] { ++won; }).AddTo(watching);
    for (int tries = 0; won < 2 && tries < 1200; ++tries)
        Play("autoplay 0.25");
    ASSERT_EQ(won, 2);
    watching.Dispose();
    // The save that the wave's pay brings.
    Step(SavegameSaveScheduler::QuietFrames + 1);
    const std::int64_t paid = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value();
    Crash();
    Play("wait 1 \n expect Wave 3");
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(), paid);
}

INSTANTIATE_TEST_SUITE_P(Campaign, WaveCheckpointTest,
                         testing::Values(CampaignRun{"chapter 4", "run --chapter 3"},
                                         CampaignRun{"chapter 11", "run --chapter 1 --hard"}));

/// The way out of the resume panel after a game that died in mid-wave, and whether what the wave had paid and spent
/// before stays as it was after it.
using WayBack = std::pair<const char*, bool>;

class MidWaveResumeTest : public GameTest, public testing::WithParamInterface<WayBack> {
protected:
    std::int64_t Coins() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }

    bool InSecondWave() const {
        const ILevelModel& level = Resolve<ILevelModel>();
        return level.CurrentWaveIndex().Value() == 1 && !level.IsWaveCleared().Value();
    }

    /// Plays the run begun until its second wave is in play, past which a continued run comes back.
    void PlayIntoTheSecondWave() {
        for (int tries = 0; !InSecondWave() && tries < 400; ++tries)
            Play("autoplay 0.25");
        ASSERT_TRUE(InSecondWave());
    }
};

// A wave pays its coins as they are picked up, and a save in mid-wave, as the game goes to the background, keeps them.
// A run continued from before that wave plays it again and pays them again, so continuing takes them back; a run given
// up keeps them, as a fallen hero's does.
TEST_P(MidWaveResumeTest, TheCoinsOfAWavePlayedAgainArePaidOnce) {
    const auto [button, keepsThem] = GetParam();
    Play("chapter 4 \n run --chapter 3 \n strength 5");
    PlayIntoTheSecondWave();
    const std::int64_t before = Coins();
    for (int tries = 0; Coins() == before && InSecondWave() && tries < 400; ++tries)
        Play("autoplay 0.25");
    ASSERT_TRUE(InSecondWave());
    const std::int64_t picked = Coins() - before;
    ASSERT_GT(picked, 0);

    Play("background \n crash \n wait 1 \n expect Wave 2");
    Play(fmt::format("tap {} \n wait 1", button));
    EXPECT_EQ(Coins(), keepsThem ? before + picked : before);
    // Taken back once: a second death before the wave ends takes nothing more.
    if (!keepsThem) {
        Play("background \n crash \n wait 1 \n tap continueButton \n wait 1");
        EXPECT_EQ(Coins(), before);
    }
}

// A rare token is picked up once a day: the day is marked as it is, so a wave played again brings none. Whichever way
// the run comes back, the token is kept.
TEST_P(MidWaveResumeTest, ARareTokenOfAWavePlayedAgainIsKept) {
    const char* button = GetParam().first;
    Play("chapter 5 \n restart \n wait 2");
    auto& wheel = Resolve<ILuckyWheelNormalModel>();
    ASSERT_TRUE(wheel.IsActive().Value());
    const auto rare = [this] {
        return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::EventLuckyWheelCurrencyRare).Value();
    };
    {
        // The tuning belongs to the wheel's model, which the crash below ends: it is put back before then.
        ChangedTuning<LuckyWheelNormalSettings> settings{wheel.CurrentSettings()};
        settings->RareSpawnChance = 1;
        Play("run --chapter 3 \n strength 5");
        PlayIntoTheSecondWave();
        BreakableItemView* token = nullptr;
        for (LevelBackgroundSliceView* slice : Resolve<ILevelBackgroundPresenter>().BackgroundSlices())
            for (BreakableItemView* crystal : slice->GetNode().GetAllInChildren<BreakableItemView>())
                if (crystal->ItemType() == BreakableItemType::EventLuckyWheelRare && crystal->GetNode().IsActive())
                    token = crystal;
        ASSERT_TRUE(token) << "no rare token on the ground";
        Resolve<IBreakableItemHandler>().PickUpItem(*token);
        ASSERT_EQ(rare(), 1);
    }

    Play(fmt::format("background \n crash \n foreground \n wait 1 \n expect Wave 2 \n tap {} \n wait 1", button));
    EXPECT_EQ(rare(), 1);
}

// A reshuffle bought for gems in the wave in play changed a choice that a continued run makes again: the run has the
// gems back, while a run given up keeps them spent.
TEST_P(MidWaveResumeTest, AReshuffleOfAWavePlayedAgainIsPaidBack) {
    const auto [button, keepsThem] = GetParam();
    Play("chapter 6 \n run --chapter 5 \n strength 5");
    PlayIntoTheSecondWave();
    Play("level-ups");
    const int price = Resolve<PowerUpsConfig>().ReshuffleGemCost;
    Play(fmt::format("currency Gems {}", price + 1));
    Resolve<IPowerUpSelectionModel>().QueueUpgrade();
    Play("tap reshuffleButtonAd \n until AdCard \n until-gone AdCard \n wait 1.2 \n tap reshuffleButtonNormal \n"
         "holds Gems 1 \n wait 1.2 \n tap option1 \n until-gone option1");

    Play(
        fmt::format("background \n crash \n foreground \n wait 1 \n expect Wave 2 \n tap {} \n wait 1 \n holds Gems {}",
                    button, keepsThem ? 1 : price + 1));
}

INSTANTIATE_TEST_SUITE_P(Campaign, MidWaveResumeTest,
                         testing::Values(WayBack{"continueButton", false}, WayBack{"abortButton", true}));

/// A way to revive the fallen hero, what it costs in gems, and what the next revive then costs.
struct Revival {
    const char* Button;
    std::int64_t Price;
    std::int64_t NextPrice;
};

class PaidReviveTest : public GameTest, public testing::WithParamInterface<Revival> {};

// A fall ends the run until a revive is paid for, with gems or an ad, and the payment is saved as it is made: the run
// comes back with it, and with the revive counted, so that a game that dies after it still has the run that it paid
// for, and its next revive costs what it would have.
TEST_P(PaidReviveTest, ARevivePaidForKeepsTheRunForAGameThatDiesAfterIt) {
    const Revival revival = GetParam();
    Play("chapter 4 \n run --chapter 3 \n strength 5 \n give Gems 500");
    const ILevelModel& level = Resolve<ILevelModel>();
    for (int tries = 0; level.CurrentWaveIndex().Value() < 1 && tries < 400; ++tries)
        Play("autoplay 0.25");
    ASSERT_EQ(level.CurrentWaveIndex().Value(), 1);
    bool watched = false;
    Disposer watching;
    Resolve<IAdService>().OnAdWatchSuccess().Subscribe([&watched] { watched = true; }).AddTo(watching);
    Play(fmt::format("die \n tap {}", revival.Button));
    if (revival.Price == 0)
        WaitUntil([&watched] { return watched; }, "the ad's end");
    // The save that the payment brings.
    Step(SavegameSaveScheduler::QuietFrames + 1);
    Crash();
    Play("wait 1 \n expect Wave 2 \n tap continueButton \n until touchArea \n wait 1");
    const auto gems = [this] { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); };
    EXPECT_EQ(gems(), 500 - revival.Price);
    Play("die \n tap gemsReviveButton \n until-gone GameOverPanel");
    EXPECT_EQ(gems(), 500 - revival.Price - revival.NextPrice);
}

INSTANTIATE_TEST_SUITE_P(Revives, PaidReviveTest,
                         testing::Values(Revival{"gemsReviveButton", 30, 60}, Revival{"adReviveButton", 0, 60}));

} // namespace

} // namespace brackwold
