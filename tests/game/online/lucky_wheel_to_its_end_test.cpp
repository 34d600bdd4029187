#include "base/lifetime/disposable.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/wheels/mega/lucky_wheel_mega_panel.h"
#include "game/shop/wheels/normal/lucky_wheel_normal_panel.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/online/away_rounds.h"
#include "tests/game/online/on_both_services.h"

#include <ostream>
#include <tuple>

namespace brackwold {
namespace {

/// A wheel, its event's schedule entry and what a batch of ten spins takes.
struct WheelCase {
    const char* Name;
    bool IsMega;
    CurrencyType Currency;
    /// What ten spins take of the currency.
    std::int64_t BatchCost;
    TransactionSource BonusSource;
    const char* ScheduleKey;
    const char* Bundle;
    /// From one event to the same hour of the next.
    int PeriodDays;
};

constexpr WheelCase Wheels[] = {
    {"Normal", false, CurrencyType::EventLuckyWheelCurrencyRare, 20, TransactionSource::EventLuckyWheelSpinBonus,
     "event-lucky-wheel", "lucky_wheel.json", 7},
    {"Mega", true, CurrencyType::EventMegaLuckyWheelTicket, 10, TransactionSource::EventMegaLuckyWheelSpinBonus,
     "event-mega-lucky-wheel", "mega_lucky_wheel.json", 6},
};

void PrintTo(const WheelCase& wheel, std::ostream* out) {
    *out << wheel.Name;
}

/// Each lucky wheel's event played to its end and past it, through restarts, on both services: ten spins take their
/// price once, the first milestone pays its table's payout once however often it is tapped, and the next event starts
/// its currency and milestones afresh without paying the last event's again.
template <class Base>
class LuckyWheelToItsEnd : public Base, public testing::WithParamInterface<std::tuple<WheelCase, AwayRounds>> {
protected:
    using Base::Base;

    const WheelCase& Case() const { return std::get<0>(this->GetParam()); }
    /// None to play on the day the test runs and come back in the next event.
    const AwayRounds& Away() const { return std::get<1>(this->GetParam()); }
    ILuckyWheelModel& Wheel() const {
        if (Case().IsMega)
            return this->template Resolve<ILuckyWheelMegaModel>();
        return this->template Resolve<ILuckyWheelNormalModel>();
    }
    bool IsActive() const {
        if (Case().IsMega)
            return this->template Resolve<ILuckyWheelMegaModel>().IsActive().Value();
        return this->template Resolve<ILuckyWheelNormalModel>().IsActive().Value();
    }
    std::int64_t Held() const {
        return this->template Resolve<ICurrenciesPersistence>().GetCurrency(Case().Currency).Value();
    }
    void OpenWheel() {
        auto& panels = this->template Resolve<IPanelManagementService>();
        if (Case().IsMega)
            panels.template Open<LuckyWheelMegaPanelView>();
        else
            panels.template Open<LuckyWheelNormalPanelView>();
        this->Play("until spinOnceButton \n wait 1");
    }

    void PlayToItsEndAndPast() {
        // Without a date of its own, on a day that both wheels run on.
        this->StartOn(Away().Date ? std::string_view(Away().Date) : this->FirstDay);
        this->Play("chapter 4 \n restart \n wait 2");
        this->Await([&] { return IsActive(); }, "the wheel's event");
        const int event = Wheel().Id();
        std::vector<ItemList> bonuses;
        const SerialDisposable listening(
            this->template Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe(
                [&](const TransactionData& done) {
                    if (done.Source == Case().BonusSource)
                        bonuses.push_back(done.Payout);
                }));
        OpenWheel();
        this->Play(fmt::format("currency {} {} \n wait 1 \n tap spinMultipleButton \n wait 0.5 \n"
                               "tap fastForwardAnimationButton \n until chest_panel \n tap tapToContinueButton \n"
                               "wait 3 \n tap tapToContinueButton \n wait 3 \n tap tapToContinueButton \n"
                               "until-gone chest_panel",
                               EnumName(Case().Currency), Case().BatchCost + 5));
        EXPECT_EQ(Held(), 5);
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
        EXPECT_EQ(Held(), 5);

        this->ComeBackAfter(Case().PeriodDays * (1 + Away().Rounds));
        this->Await([&] { return IsActive() && Wheel().Id() != event; }, "the next event");
        EXPECT_EQ(Held(), 0) << "the last event's currency is its own";
        EXPECT_EQ(Wheel().TotalSpinsForEvent(), 0);
        EXPECT_FALSE(Wheel().CanClaimSpinBonus(0));
    }
};

std::string CaseName(const testing::TestParamInfo<std::tuple<WheelCase, AwayRounds>>& info) {
    const auto& [wheel, away] = info.param;
    return away.Date ? fmt::format("{}_{}", wheel.Name, AwayName(away)) : wheel.Name;
}

class LuckyWheelToItsEndTest : public OnTheGamesOwnService<LuckyWheelToItsEnd> {};

TEST_P(LuckyWheelToItsEndTest, OnTheGamesOwnService) {
    PlayToItsEndAndPast();
}

INSTANTIATE_TEST_SUITE_P(, LuckyWheelToItsEndTest,
                         testing::Combine(testing::ValuesIn(Wheels), testing::Values(AwayRounds{})), CaseName);
// Played on a date, then missed for one and for two whole events.
INSTANTIATE_TEST_SUITE_P(Dates, LuckyWheelToItsEndTest,
                         testing::Combine(testing::ValuesIn(Wheels), testing::ValuesIn(AwayCases)), CaseName);

class LuckyWheelToItsEndOnAServerTest : protected AwayDatabase, public OnASharedServer<LuckyWheelToItsEnd> {
protected:
    LuckyWheelToItsEndOnAServerTest()
        : AwayDatabase(std::get<1>(GetParam())),
          OnASharedServer({.Name = std::string("lucky-wheel-end-") + Case().Name,
                           .ServesBundles = true,
                           .DefaultSchedules = {{Case().ScheduleKey, Case().Bundle}},
                           .Database = Connection()}) {}
};

TEST_P(LuckyWheelToItsEndOnAServerTest, OnASharedServer) {
    if (IsMissing())
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    WaitForTheSignIn();
    PlayToItsEndAndPast();
}

INSTANTIATE_TEST_SUITE_P(, LuckyWheelToItsEndOnAServerTest,
                         testing::Combine(testing::ValuesIn(Wheels), testing::Values(AwayRounds{})), CaseName);
INSTANTIATE_TEST_SUITE_P(Dates, LuckyWheelToItsEndOnAServerTest,
                         testing::Combine(testing::ValuesIn(Wheels), testing::ValuesIn(AwayServerCases)), CaseName);

} // namespace
} // namespace brackwold
