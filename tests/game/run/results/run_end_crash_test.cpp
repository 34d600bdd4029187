#include "game/economy/i_currencies_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/run/level/i_level_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

class AdventurePanelView;
class BossEventPanelView;

namespace {

/// A run's last wave pays, and ends the run's resumable record, seconds before its result shows. A crash at any frame
/// between them keeps both the pay and the stage, floor or score that it was for, or neither: a stage paid but not
/// passed would be played and paid again, and a fight paid for with a ticket would lose its score.
class RunEndCrashTest : public GameTest {
protected:
    std::int64_t Coins() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }
};

constexpr int FramesAfterTheEnd[] = {1, 4, 20, 60, 120, 240};

TEST_F(RunEndCrashTest, AnAdventureStageIsPaidAndPassedTogether) {
    int paidRuns = 0;
    for (const int frames : FramesAfterTheEnd) {
        SCOPED_TRACE(frames);
        // Row 3 of the dunes is a stage whose one-time reward is coins.
        Play("reinstall \n chapter 16");
        auto& progress = Resolve<IAdventurePersistence>();
        progress.UpdateProgress({3, 0}, 2, progress.AdventureId().Value(), true);
        progress.SetAdventureInfoSeen(DateTimeOffset::UnixEpoch());
        Resolve<IPanelManagementService>().Open<AdventurePanelView>();
        Play("wait 1 \n tap tile3_0/button \n tap playButton \n until touchArea 20 \n strength 100 \n wait 2");
        const std::int64_t before = Coins();
        Play("win");
        Step(frames);
        Play("crash \n wait 1");
        const bool paid = Coins() > before;
        EXPECT_EQ(Resolve<IAdventurePersistence>().Progress().Count() == 4, paid) << Coins() - before << " coins";
        paidRuns += paid ? 1 : 0;
    }
    EXPECT_GT(paidRuns, 0) << "no crash came after the end's save";
}

// The fight's end is saved a few quiet frames after it; from then on its score is in the save with it.
TEST_F(RunEndCrashTest, ABossFightsEndIsSavedWithItsScore) {
    for (const int frames : {10, 60, 120, 240}) {
        SCOPED_TRACE(frames);
        Play("reinstall \n chapter 21 \n give Heroes/Knight 1 \n signed-in");
        Resolve<IPanelManagementService>().Open<BossEventPanelView>();
        Play("wait 2 \n tap playButton \n tap Knight \n wait 1 \n tap playButton \n until pauseButton \n strength 30 \n"
             "autoplay 100");
        const std::string id = Resolve<IBossEventFeatureModel>().CurrentId().Value();
        Resolve<ILevelModel>().CompleteRun();
        Step(frames);
        Play("crash \n wait 1");
        const BossEventSavegame* record = Resolve<IBossEventFeaturePersistence>().TryGetSavegame(id);
        ASSERT_NE(record, nullptr);
        EXPECT_GT(record->BestScore, 0);
    }
}

} // namespace
} // namespace brackwold
