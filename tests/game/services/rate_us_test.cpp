#include "game/economy/i_currencies_persistence.h"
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

// The third run of a new player wins chapter 3, where the pace of unasked panels says no: the question waits for a
// run beyond the quiet ones. The second ask is the store's, which paces itself.
TEST_F(RateUsTest, OnlyNormalTriggerChaptersAskInThePaceOfUnaskedPanelsAndTheSecondAskIsTheStoresReview) {
    Play("until playButton");
    IProgressPersistence& progress = Resolve<IProgressPersistence>();
    progress.RunsStarted().Set(3);
    FirstWinOf(4);
    FirstWinOf(3, GameMode::Hard);
    EXPECT_FALSE(Flags().RateUsPending());

    FirstWinOf(3);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Flags().RateUsPending());
    progress.RunsStarted().Set(4);
    Play("wait 1");
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(Flags().RateUsTriggered());
    EXPECT_FALSE(Flags().RateUsPending());
    EXPECT_FALSE(Flags().RateUsReviewTriggered());
    Play("tap rateUsButton \n wait 1");
    EXPECT_FALSE(PanelOpen());

    Play("key back \n wait 1");
    FirstWinOf(8);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Flags().RateUsReviewTriggered());
}

// Closing is asked for again while the panel hides and after it has gone; only the closing of the opening pays.
TEST_F(RateUsTest, AnOpeningPaysOnceHoweverOftenItIsToldToClose) {
    Play("until playButton");
    Resolve<IProgressPersistence>().RunsStarted().Set(4);
    ICurrenciesPersistence& currencies = Resolve<ICurrenciesPersistence>();
    currencies.SetAmount(0, CurrencyType::Gems);
    FirstWinOf(3);
    ASSERT_TRUE(PanelOpen());
    IPanelManagementService& panels = Resolve<IPanelManagementService>();
    panels.Close<RateUsPanelView>();
    panels.Close<RateUsPanelView>();
    Play("wait 1");
    ASSERT_FALSE(PanelOpen());
    const std::int64_t paid = currencies.GetCurrency(CurrencyType::Gems).Value();
    EXPECT_GT(paid, 0);
    panels.Close<RateUsPanelView>();
    Play("wait 1");
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gems).Value(), paid);
}

// The back button closes the question as its X does, and the closing pays once.
TEST_F(RateUsTest, TheBackButtonClosesTheQuestionAndItPaysOnce) {
    Play("until playButton");
    Resolve<IProgressPersistence>().RunsStarted().Set(4);
    ICurrenciesPersistence& currencies = Resolve<ICurrenciesPersistence>();
    currencies.SetAmount(0, CurrencyType::Gems);
    FirstWinOf(3);
    ASSERT_TRUE(PanelOpen());
    Play("wait 1 \n key back \n wait 1");
    EXPECT_FALSE(PanelOpen());
    const std::int64_t paid = currencies.GetCurrency(CurrencyType::Gems).Value();
    EXPECT_GT(paid, 0);
}

// Whatever closes the question pays the reward that it shows. A game that ends with it open, after a save such as
// going to the background brings, pays that reward at its next launch, once; the question is not asked again.
TEST_F(RateUsTest, AQuestionOpenWhenTheGameDiesPaysItsRewardAtTheNextLaunch) {
    Play("until playButton");
    Resolve<IProgressPersistence>().RunsStarted().Set(4);
    Resolve<ICurrenciesPersistence>().SetAmount(0, CurrencyType::Gems);
    FirstWinOf(3);
    ASSERT_TRUE(PanelOpen());
    Play("background \n crash \n until playButton \n wait 4");
    EXPECT_FALSE(PanelOpen());
    const std::int64_t paid = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value();
    EXPECT_GT(paid, 0);
    Play("restart \n until playButton \n wait 4");
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(), paid);
}

} // namespace

} // namespace brackwold
