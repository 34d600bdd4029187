#include "base/lifetime/disposable.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/shop/wheels/draw/lucky_draw_panel.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/on_both_services.h"

#include <string>
#include <utility>

namespace brackwold {
namespace {

/// The lucky draw played to its end and past it, through restarts, on both services: the free draw and the next, at
/// its price, each pay the tile drawn once and mark it, the board stays so across a restart, and the next event's
/// board starts afresh without paying or taking back anything of the last.
template <class Base>
class LuckyDrawToItsEnd : public Base {
protected:
    using Base::Base;

    ILuckyDrawModel& Draw() const { return this->template Resolve<ILuckyDrawModel>(); }
    std::int64_t Gems() const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value();
    }
    std::vector<int> Drawn() const {
        std::vector<int> drawn;
        for (int tile = 0; tile < static_cast<int>(Draw().GetReplacedRewards().size()); ++tile)
            if (Draw().IsLuckyDrawCollected(tile))
                drawn.push_back(tile);
        return drawn;
    }

    void PlayToItsEndAndPast(int roundsAway = 0) {
        this->Play("chapter 4 \n restart \n wait 2");
        this->Await([&] { return Draw().IsActive().Value(); }, "the draw's event");
        const int event = Draw().Id();
        std::vector<TransactionData> draws;
        const SerialDisposable listening(
            this->template Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe(
                [&](const TransactionData& done) {
                    if (done.Source == TransactionSource::LuckyDraw)
                        draws.push_back(done);
                }));
        this->template Resolve<IPanelManagementService>().template Open<LuckyDrawPanelView>();
        this->Play("until drawButton \n currency Gems 500 \n tap drawButton \n wait 3 \n tap drawButton \n wait 3");
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(Draw().LuckyDrawsDone(), 2);
        const std::vector<int> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 2u);
        // Each draw paid one tile of the board, the second at the board's second price.
        const ItemList board = Draw().GetReplacedRewards();
        std::int64_t price = 0;
        for (const TransactionData& done : draws) {
            ASSERT_EQ(done.Payout.size(), 1u);
            EXPECT_TRUE(done.Payout.front() == board[static_cast<std::size_t>(drawn[0])] ||
                        done.Payout.front() == board[static_cast<std::size_t>(drawn[1])]);
            for (const ItemDto& paid : done.Payment)
                price += paid.Amount;
        }
        EXPECT_EQ(price, 60) << "the first draw is free, the second costs 60 gems";
        const std::int64_t gems = Gems();
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Draw().Id(), event);
        EXPECT_EQ(Draw().LuckyDrawsDone(), 2);
        EXPECT_EQ(Drawn(), drawn);
        EXPECT_EQ(Gems(), gems);

        this->ComeBackAfter(7 * (1 + roundsAway));
        this->Await([&] { return Draw().IsActive().Value() && Draw().Id() != event; }, "the next event");
        EXPECT_EQ(Draw().LuckyDrawsDone(), 0);
        EXPECT_TRUE(Drawn().empty());
        EXPECT_EQ(Gems(), gems) << "the ended draw paid or took back again";
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Draw().LuckyDrawsDone(), 0);
        EXPECT_EQ(Gems(), gems);
    }
};

class LuckyDrawToItsEndTest : public OnTheGamesOwnService<LuckyDrawToItsEnd> {};

TEST_F(LuckyDrawToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

class LuckyDrawToItsEndOnAServerTest : public OnASharedServer<LuckyDrawToItsEnd> {
protected:
    explicit LuckyDrawToItsEndOnAServerTest(std::string database = {})
        : OnASharedServer({.Name = "lucky-draw-end",
                           .ServesBundles = true,
                           .DefaultSchedules = {{"lucky-draw", "lucky_draw.json"}},
                           .Database = std::move(database)}) {}
};

TEST_F(LuckyDrawToItsEndOnAServerTest, OnASharedServer) {
    // A day that a draw runs on.
    StartOn(FirstDay);
    PlayToItsEndAndPast();
}

// Played on a date, then missed for one and for two whole rounds.
BRACKWOLD_AWAY_FOR_ROUNDS_TESTS(LuckyDraw);

} // namespace
} // namespace brackwold
