#include "base/lifetime/disposable.h"
#include "base/records/serialization.h"
#include "engine/application.h"
#include "engine/device/local_store.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/persistence/savegame.h"
#include "game/services/purchases/i_iap_service.h"
#include "playtest/run/holdings_ledger.h"
#include "tests/game/game_fixture.h"

#include <map>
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

class HoldingsLedgerStoreTest : public GameTest {
protected:
    HoldingsLedgerStoreTest() {
        _following.Set(OnFrame().Subscribe([this] { _ledger.Follow(); }));
    }

    /// Pays for gems on the store's sheet; the store delivers in a later frame.
    void PayForGems() {
        Resolve<IIapService>().InitiatePurchase("brackwold.gems.sack");
        Play("tap payButton");
    }
    /// Closes the store's open purchase as a game would that confirms it, whatever it did with it.
    void ConfirmTheOpenPurchase() {
        const std::optional<std::string> text = Files().Read(LocalStore::AccountFile, 1 << 20);
        ASSERT_TRUE(text);
        const auto account = ParseRecord<LocalStoreAccount>(*text, JsonFormat::Savegame(), "account");
        ASSERT_EQ(account.Open.size(), 1u);
        StoreProduct product{{account.Open[0].StoreId, StoreProductKind::Consumable}, {}, {}, {}, false};
        product.TransactionId = account.Open[0].TransactionId;
        Resolve<LocalStore>().ConfirmPendingPurchase(product);
    }
    void Crash() {
        _ledger.Stop();
        Harness::Crash();
        Step();
    }

    HoldingsLedger _ledger{*this};

private:
    SerialDisposable _following;
};

// A purchase that the store closed as paid is owed to the savegame: after a crash the savegame on the disk holds its
// grant, and one whose save was lost tells.
TEST_F(HoldingsLedgerStoreTest, TellsOfAPurchaseClosedAtTheStoreThatTheSavegameDoesNotHoldAfterACrash) {
    Play("wait 2");
    PayForGems();
    Play("wait 3");
    Crash();
    EXPECT_EQ(_ledger.StoreClosings(), 1);
    EXPECT_EQ(_ledger.Check(), std::nullopt);

    const std::vector<std::string> saved{SavegameConstants::SavegameFilePath, SavegameConstants::SavegameBackupPath};
    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& path : saved)
        before[path] = Files().Read(path, SavegameConstants::MaxSavegameBytes);
    PayForGems();
    Play("wait 3");
    ASSERT_EQ(_ledger.StoreClosings(), 2);
    EXPECT_EQ(_ledger.Check(), std::nullopt);
    // The writes since are lost, as a disk may lose what it said it wrote.
    for (const auto& [path, text] : before)
        if (text)
            Files().Write(path, *text);
    Crash();
    EXPECT_THAT(_ledger.Check(), Optional(HasSubstr("holds no grant of it after the launch")));
}

TEST_F(HoldingsLedgerStoreTest, TellsOfAPurchaseClosedAtTheStoreBeforeItWasGranted) {
    Play("wait 2");
    PayForGems();
    ConfirmTheOpenPurchase();
    EXPECT_THAT(_ledger.Check(), Optional(HasSubstr("was closed as paid with nothing granted")));
}

TEST_F(HoldingsLedgerStoreTest, TellsOfAStoreGrantWithNothingInIt) {
    Play("wait 2");
    Resolve<ITransactionProcessor>().Process(TransactionData::Iap({}, {"brackwold.gems.sack", "sample-9-00", false}),
                                             true, true, true);
    EXPECT_THAT(_ledger.Check(), Optional(HasSubstr("granted with nothing in it")));
}

INSTANTIATE_TEST_SUITE_P(, HoldingsLedgerTest, testing::ValuesIn(WheelCurrencies),
                         [](const testing::TestParamInfo<WheelCurrency>& info) { return info.param.Name; });

} // namespace
} // namespace brackwold
