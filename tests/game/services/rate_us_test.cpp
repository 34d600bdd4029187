#include "game/meta/progress/i_progress_persistence.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/services/rate_us/rate_us_panel.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class RateUsTest : public GameTest {
protected:
    void FirstWinOf(int chapter, GameMode mode = GameMode::Normal) {
        Resolve<IProgressPersistence>().TryGetChapterProgress(mode)->SetOneTimeRewardCollectedInChapter(chapter);
        Play("wait 4");
    }
    bool PanelOpen() const {
        return Resolve<IPanelManagementService>().OpenPanels().ContainsKey(TypeIdOf<RateUsPanelView>);
    }
    IFlagsPersistence& Flags() const { return Resolve<IFlagsPersistence>(); }
};

TEST_F(RateUsTest, OnlyNormalTriggerChaptersAskAndTheSecondAskIsTheStoresReview) {
    Play("until playButton");
    FirstWinOf(4);
    FirstWinOf(3, GameMode::Hard);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(Flags().RateUsTriggered());

    FirstWinOf(3);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(Flags().RateUsTriggered());
    EXPECT_FALSE(Flags().RateUsReviewTriggered());
    Play("tap rateUsButton \n wait 1");
    EXPECT_FALSE(PanelOpen());

    Play("key back \n wait 1");
    FirstWinOf(8);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Flags().RateUsReviewTriggered());
}

} // namespace

} // namespace brackwold
