#include "game/meta/progress/i_progress_persistence.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_run_resume_model.h"
#include "game/run/level/level_revive_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_level_model.h"
#include "game/services/ads/i_ad_service.h"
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

} // namespace

} // namespace brackwold
