#include "base/lifetime/disposable.h"
#include "engine/application.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "playtest/run/holdings_ledger.h"
#include "tests/game/game_fixture.h"

#include <ostream>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::HasSubstr;
using testing::Optional;

/// A currency that its wheel sets to 0 when it finds a new event running.
struct WheelCurrency {
    const char* Name;
    bool IsMega;
    CurrencyType Currency;
    /// From one event to the same hour of the next.
    int PeriodDays;
};

constexpr WheelCurrency WheelCurrencies[] = {
    {"Normal", false, CurrencyType::EventLuckyWheelCurrencyNormal, 7},
    {"Rare", false, CurrencyType::EventLuckyWheelCurrencyRare, 7},
    {"MegaTicket", true, CurrencyType::EventMegaLuckyWheelTicket, 6},
};

void PrintTo(const WheelCurrency& wheel, std::ostream* out) {
    *out << wheel.Name;
}

class HoldingsLedgerTest : public GameTest, public testing::WithParamInterface<WheelCurrency> {
protected:
    ILuckyWheelModel& Wheel() {
        if (GetParam().IsMega)
            return Resolve<ILuckyWheelMegaModel>();
        return Resolve<ILuckyWheelNormalModel>();
    }
    bool IsActive() {
        if (GetParam().IsMega)
            return Resolve<ILuckyWheelMegaModel>().IsActive().Value();
        return Resolve<ILuckyWheelNormalModel>().IsActive().Value();
    }
    std::int64_t Held() { return Resolve<ICurrenciesPersistence>().GetCurrency(GetParam().Currency).Value(); }

    /// Away from the game, with it running in the background, as a player who comes back days later.
    void LookAwayFor(TimeSpan away) {
        Resolve<Application>().SetFocus(false);
        Wait(1);
        Phone().Clock.Set(Phone().Clock.UtcNow() + away);
        Resolve<Application>().SetFocus(true);
    }
};

// The wheel's reset at its next event is its own rule and adds up; any other change of its currency outside a
// transaction does not.
TEST_P(HoldingsLedgerTest, AllowsAWheelsResetAtItsNextEventAndNoOtherChangeOutsideATransaction) {
    Play("chapter 4 \n restart \n wait 2");
    WaitUntil([&] { return IsActive(); }, "the wheel's event", 30);
    const int event = Wheel().Id();
    Play(fmt::format("currency {} 10 \n wait 1", EnumName(GetParam().Currency)));
    HoldingsLedger ledger(*this);
    const SerialDisposable following(OnFrame().Subscribe([&] { ledger.Follow(); }));
    Step();
    EXPECT_EQ(ledger.Check(), std::nullopt);

    LookAwayFor(TimeSpan::FromDays(GetParam().PeriodDays));
    WaitUntil([&] { return IsActive() && Wheel().Id() != event; }, "the next event", 30);
    ASSERT_EQ(Held(), 0);
    EXPECT_EQ(ledger.Check(), std::nullopt);

    Resolve<ICurrenciesPersistence>().AddCurrency(4, GetParam().Currency, true);
    EXPECT_THAT(ledger.Check(), Optional(HasSubstr("changed by 4 while its transactions sum to 0")));
}

INSTANTIATE_TEST_SUITE_P(, HoldingsLedgerTest, testing::ValuesIn(WheelCurrencies),
                         [](const testing::TestParamInfo<WheelCurrency>& info) { return info.param.Name; });

} // namespace
} // namespace brackwold
