#include "base/lifetime/disposable.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/shop/wheels/draw/lucky_draw_config.h"
#include "game/shop/wheels/draw/lucky_draw_panel.h"
#include "game/shop/wheels/draw/lucky_draw_persistence.h"
#include "tests/game/game_fixture.h"

#include <set>
#include <vector>

namespace brackwold {
namespace {

/// The baked board: nine entries, the hero first, which is never the first draw.
class LuckyDrawTest : public GameTest {
protected:
    LuckyDrawTest() {
        // The chapter that opens the draw counts from the next start of the savegame.
        Play("chapter 4 \n restart \n wait 2");
    }

    ILuckyDrawModel& Model() const { return Resolve<ILuckyDrawModel>(); }
};

TEST_F(LuckyDrawTest, TheBoardEmptiesWithoutReplacementAndStaysEmptyAcrossARestart) {
    ASSERT_TRUE(Model().IsActive().Value());
    const int boardSize = static_cast<int>(Model().CurrentEvent()->Rewards.size());
    std::set<int> drawn;
    for (int draw = 0; draw < boardSize; ++draw) {
        const auto [payout, index] = Model().GetNextDraw();
        ASSERT_TRUE(payout);
        if (draw == 0)
            EXPECT_NE(index, 0) << "the hero has no weight for the first draw";
        EXPECT_TRUE(drawn.insert(index).second) << "entry " << index << " came twice";
        EXPECT_FALSE(Model().AllRewardsClaimed().Value());
        Model().OnCollectedLuckyDraw(index);
    }
    EXPECT_TRUE(Model().AllRewardsClaimed().Value());
    EXPECT_FALSE(Model().ShouldShowPopup());

    // Recomputed when the events are set up, so the bubble does not come back for an empty board.
    Restart();
    Play("wait 2");
    EXPECT_TRUE(Model().AllRewardsClaimed().Value());
    Play("expect-no 5d 15h");
}

TEST_F(LuckyDrawTest, ADrawWhoseEventEndsWhileTheLightHopsIsCalledOffUnpaid) {
    const int eventId = Model().Id();
    Play(R"(tap 5d 15h
            until drawButton
            currency Gems 500
            tap drawButton
            wait 1.5)");
    ASSERT_EQ(Model().LuckyDrawsDone(), 1) << "the first draw is free";
    // The second costs gems; the event ends before the light stops.
    Play(R"(tap drawButton
            clock +6d
            wait 4
            until-gone drawButton
            holds Gems 500)");
    EXPECT_EQ(Resolve<ILuckyDrawPersistence>().LuckyDrawAmount(eventId), 1);
    EXPECT_NE(Model().Id(), eventId);
    // The panel's ways out came back with the call-off: the back button leaves nothing open, and the main screen
    // shows under the lesson on unlocking that the gems began.
    Play("key back \n wait 1 \n until-gone drawButton \n until tutorial_hint/bubble");
}

TEST_F(LuckyDrawTest, ALessonThatStartsWhileTheLightHopsLeavesTheBackButtonHeld) {
    Play("tap 5d 15h \n until drawButton \n tap drawButton \n wait 0.2");
    // Gems enough for a hero start the lesson on unlocking behind the panel.
    Play("currency Gems 500");
    ASSERT_TRUE(Resolve<ITutorialModel>()[TutorialStepId::UnlockHero].Active().Value());
    Press(Key::Escape);
    Play("wait 0.3");
    EXPECT_NE(Find("drawButton"), nullptr);
    Play("wait 2 \n key back \n wait 1 \n until-gone drawButton");
    EXPECT_EQ(Model().LuckyDrawsDone(), 1);
}

// The hero drawn from the board arrives as the board's own: its tile stays the hero's, with no frame of the
// alternative prize.
TEST_F(LuckyDrawTest, TheDrawnHeroKeepsItsTile) {
    const int boardSize = static_cast<int>(Model().CurrentEvent()->Rewards.size());
    for (int index = 1; index < boardSize; ++index)
        Model().OnCollectedLuckyDraw(index);
    Play("tap 5d 15h \n until drawButton \n currency Gems 5000 \n tap drawButton \n wait 2");
    ASSERT_TRUE(Model().HasCollectedHeroFromLuckyDraw());
    const LuckyDrawItemView& hero = *Resolve<LuckyDrawPanelView>().Tiles()[0];
    EXPECT_TRUE(hero.InfoButton().GetNode().IsActive()) << "the hero's tile, not the alternative prize's";
}

// A draw's tile is marked drawn with its payment: whoever hears of the payment, the save among them, finds it so.
TEST_F(LuckyDrawTest, ADrawnTileIsMarkedWithItsPayment) {
    const int boardSize = static_cast<int>(Model().CurrentEvent()->Rewards.size());
    std::vector<int> drawnWhenPaid;
    const SerialDisposable listening(
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.Source != TransactionSource::LuckyDraw)
                return;
            int drawn = 0;
            for (int index = 0; index < boardSize; ++index)
                drawn += Model().IsLuckyDrawCollected(index) ? 1 : 0;
            drawnWhenPaid.push_back(drawn);
        }));
    Play("tap 5d 15h \n until drawButton \n currency Gems 5000 \n tap drawButton \n wait 3");
    EXPECT_EQ(drawnWhenPaid, std::vector<int>{1});
}

/// The sectors of both wheels and the tiles of the draw, in the order they come.
std::vector<int> SpinsAndDraws(std::uint64_t seed) {
    HarnessOptions options;
    options.Seed = seed;
    Harness game(options);
    RunScript(game, "chapter 4 \n restart \n wait 2");
    auto& normal = game.Resolve<ILuckyWheelNormalModel>();
    auto& mega = game.Resolve<ILuckyWheelMegaModel>();
    auto& draw = game.Resolve<ILuckyDrawModel>();
    std::vector<int> picks;
    for (int spin = 0; spin < 10; ++spin) {
        picks.push_back(normal.GetNextSpin());
        picks.push_back(mega.GetNextSpin());
    }
    for (int tile = 0; tile < 5; ++tile) {
        const int drawn = draw.GetNextDraw().second;
        draw.OnCollectedLuckyDraw(drawn);
        picks.push_back(drawn);
    }
    return picks;
}

TEST(LuckyWheelsAndDrawTest, TheSeedAloneDecidesTheSectorsAndTheDraws) {
    const std::vector<int> first = SpinsAndDraws(5);
    EXPECT_EQ(SpinsAndDraws(5), first);
    EXPECT_NE(SpinsAndDraws(6), first);
}

} // namespace
} // namespace brackwold
