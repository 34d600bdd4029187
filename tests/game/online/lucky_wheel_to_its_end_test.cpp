#include "base/lifetime/disposable.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_panel.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/online/on_both_services.h"

namespace brackwold {
namespace {

/// The normal lucky wheel's event played to its end and past it, through restarts, on both services: ten spins take
/// their twenty chips once, the first milestone pays its table's payout once however often it is tapped, and the next
/// event starts its chips and milestones afresh without paying the last event's again.
template <class Base>
class LuckyWheelToItsEnd : public Base {
protected:
    using Base::Base;

    ILuckyWheelNormalModel& Wheel() const { return this->template Resolve<ILuckyWheelNormalModel>(); }
    std::int64_t Chips() const {
        return this->template Resolve<ICurrenciesPersistence>()
            .GetCurrency(CurrencyType::EventLuckyWheelCurrencyRare)
            .Value();
    }
    void OpenWheel() {
        this->template Resolve<IPanelManagementService>().template Open<LuckyWheelNormalPanelView>();
        this->Play("until spinOnceButton \n wait 1");
    }

    void PlayToItsEndAndPast() {
        this->Play("chapter 4 \n restart \n wait 2");
        this->Await([&] { return Wheel().IsActive().Value(); }, "the wheel's event");
        const int event = Wheel().Id();
        std::vector<ItemList> bonuses;
        const SerialDisposable listening(
            this->template Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe(
                [&](const TransactionData& done) {
                    if (done.Source == TransactionSource::EventLuckyWheelSpinBonus)
                        bonuses.push_back(done.Payout);
                }));
        OpenWheel();
        this->Play("currency EventLuckyWheelCurrencyRare 25 \n wait 1 \n tap spinMultipleButton \n wait 0.5 \n"
                   "tap fastForwardAnimationButton \n until chest_panel \n tap tapToContinueButton \n wait 3 \n"
                   "tap tapToContinueButton \n wait 3 \n tap tapToContinueButton \n until-gone chest_panel");
        EXPECT_EQ(Chips(), 5);
        EXPECT_EQ(Wheel().TotalSpinsForEvent(), 10);
        ASSERT_TRUE(Wheel().CanClaimSpinBonus(0));
        const ItemDto due = Wheel().SpinBonuses().front().first;
        this->Play("tap milestone1/toolTipButton \n wait 2 \n tap milestone1/toolTipButton \n wait 2");
        ASSERT_EQ(bonuses.size(), 1u);
        EXPECT_EQ(bonuses.front().front().Amount, due.Amount);
        this->Restart();
        this->Play("wait 2");
        EXPECT_EQ(Wheel().CollectedSpinBonus(), 1);
        EXPECT_EQ(Wheel().TotalSpinsForEvent(), 10);
        EXPECT_EQ(Chips(), 5);

        this->ComeBackAfter(7);
        this->Await([&] { return Wheel().IsActive().Value() && Wheel().Id() != event; }, "the next event");
        EXPECT_EQ(Chips(), 0) << "the last event's chips are its own";
        EXPECT_EQ(Wheel().TotalSpinsForEvent(), 0);
        EXPECT_FALSE(Wheel().CanClaimSpinBonus(0));
    }
};

class LuckyWheelToItsEndTest : public OnTheGamesOwnService<LuckyWheelToItsEnd> {};

TEST_F(LuckyWheelToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

class LuckyWheelToItsEndOnAServerTest : public OnASharedServer<LuckyWheelToItsEnd> {
protected:
    LuckyWheelToItsEndOnAServerTest()
        : OnASharedServer({.Name = "lucky-wheel-end",
                           .ServesBundles = true,
                           .DefaultSchedules = {{"event-lucky-wheel", "lucky_wheel.json"}}}) {}
};

TEST_F(LuckyWheelToItsEndOnAServerTest, OnASharedServer) {
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

} // namespace
} // namespace brackwold
