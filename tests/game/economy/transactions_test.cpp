/*
 * Runs payments and payouts through the transaction processor and checks the balances, the
 * reported grants and the refusals. The fixture's Of builds an item from its catalogue key, Trade
 * sends both sides as one transaction and returns what was granted, and Held reads a balance.
 * Further tests cover scalable rewards, the sale of missing currency for gems, the way to the
 * portal, and how an item is stored and multiplied.
 */
#include "base/random/random.h"
#include "base/records/serialization.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_not_enough_currency_model.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/panels/i_panel_presenter.h"
#include "tests/game/game_fixture.h"

#include <map>

namespace brackwold {

// Declared outside the unnamed namespace, where the same name would be a different type and IsOpen
// would ask for the wrong panel.
class RunicPortalView;

namespace {

class TransactionsTest : public GameTest {
protected:
    // The key must be in the catalogue, since the item found is dereferenced at once.
    ItemDto Of(std::string_view key, std::int64_t amount) {
        return {Resolve<ItemCatalog>().FindByKey(key)->Id, amount};
    }
    ITransactionProcessor& Processor() { return Resolve<ITransactionProcessor>(); }
    std::int64_t Held(CurrencyType currency) { return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value(); }
    ItemList Trade(const ItemList& payment, const ItemList& payout) {
        return Processor().Process(TransactionData::Igp(payment, payout));
    }
};

TEST_F(TransactionsTest, BalancesEqualWhatWasPaidInAndOutAcrossARestart) {
    const std::vector currencies{CurrencyType::Coins, CurrencyType::Gems, CurrencyType::HeroOrb, CurrencyType::Dust};
    const ItemCatalog& catalog = Resolve<ItemCatalog>();
    // Some payouts are of nothing, which the flying rewards would report.
    Resolve<IParticlesService>().DisableParticles();
    std::map<int, std::int64_t> ledger;
    // The fixed seed repeats the same rounds in every run, so a failure can be reproduced.
    Random random(7);
    // A list may be empty, name one currency twice or hold an amount of 0, and all of these have
    // to balance.
    const auto someItems = [&] {
        ItemList items(random.Next(0, 4));
        for (ItemDto& item : items)
            item = catalog.Currency(random.Pick(currencies), random.Next(0, 100));
        return items;
    };
    for (int round = 0; round < 200; ++round) {
        const ItemList payment = someItems();
        // A payment that cannot be met is skipped before it reaches the ledger, which therefore
        // holds completed trades only.
        if (!Processor().CanProcessPayment(payment))
            continue;
        for (const ItemDto& item : payment)
            ledger[item.Id] -= item.Amount;
        // The ledger adds what Trade reports and not what was asked for, so a wrong report shows
        // up as a wrong balance.
        for (const ItemDto& item : Trade(payment, someItems()))
            ledger[item.Id] += item.Amount;
    }
    // Restarting before the comparison makes the balances come from what was saved.
    Restart();
    for (const CurrencyType currency : currencies)
        EXPECT_EQ(Held(currency), ledger.at(catalog.GetCurrencyId(currency)));
}

TEST_F(TransactionsTest, SumsAPriceByItemBeforeCheckingIt) {
    Play("give Coins 100");
    // Each entry alone is covered by 100 coins, but together they come to 120. canPay is fetched
    // once and follows the balance, so it turns true when 20 more coins arrive.
    const ItemList price{Of("Coins", 60), Of("Coins", 60)};
    Disposer lifetime;
    const ReactiveProperty<bool> canPay = Processor().GetCanProcessPayment(price, lifetime);
    EXPECT_FALSE(Processor().CanProcessPayment(price));
    EXPECT_FALSE(canPay.Value());
    Play("give Coins 20");
    EXPECT_TRUE(canPay.Value());
    EXPECT_FALSE(Processor().CanProcessPayment(Of("TalentRolls", 1)));
}

TEST_F(TransactionsTest, ChangesNothingWhenAnItemIsRefused) {
    Play("give Gems 10");
    // The bad item stands after a good one, so granting item by item would leave 5 coins behind,
    // and taking the payment first would lose the 10 gems.
    for (const ItemDto& bad : {ItemDto{987654, 1}, Of("CoinsWaveRewardMultiplier", 1), Of("Dust", -1)})
        EXPECT_ANY_THROW(Trade({Of("Gems", 10)}, {Of("Coins", 5), bad}));
    EXPECT_ANY_THROW(Trade({Of("Gems", 10), Of("DiscountedEnergy/_4h", 1)}, {}));
    Play("holds Gems 10\nholds Coins 0");
}

TEST_F(TransactionsTest, ReportsWhatWasReallyGranted) {
    // The coins, 10 and 5, are merged into one entry. The three random scrolls are reported as the
    // scrolls they turned into, two of one kind and one of another.
    const ItemList expected{Of("Coins", 15), Of("EquipmentScrollsAmulet", 2), Of("EquipmentScrollsArmor", 1)};
    EXPECT_EQ(Trade({}, {Of("Coins", 10), Of("RandomScroll", 2), Of("Coins", 5), Of("RandomScroll", 1)}), expected);
    EXPECT_EQ(Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Coins).DelayedAmount().Value(), 0);
}

TEST_F(TransactionsTest, CapsAndClampsAmounts) {
    Play("give Coins 5\ngive Gems 30");
    // Process does not refuse a price above the balance: 50 gems from 30 leave 0 and not -20. The
    // payout on top of 5 coins would overflow a plain sum, and stops at the cap.
    Trade({Of("Gems", 50)}, {Of("Coins", std::numeric_limits<std::int64_t>::max())});
    EXPECT_EQ(Held(CurrencyType::Coins), ICurrenciesPersistence::MaxCurrencyAmount);
    EXPECT_EQ(Held(CurrencyType::Gems), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TransactionsTest, ScalesAndCombinesRewards) {
    const auto& calculator = Resolve<IScalableRewardsCalculator>();
    // The multiplier is a percentage, so 200 gives the coins of two waves, which are merged with
    // the 7 plain coins into one entry.
    const ItemList authored{Of("CoinsWaveRewardMultiplier", 200), Of("ScalableRandomScroll", 2), Of("Coins", 7)};
    const ItemList expected{Of("Coins", 2 * calculator.CoinRewardPerWave() + 7),
                            Of("RandomScroll", 2 * calculator.ScrollsMultiplier())};
    EXPECT_EQ(calculator.CombineAndReplaceDTOs(authored, ScalableMethod::GameRewards, true), expected);
}

TEST_F(TransactionsTest, SellsWhatAPriceLacksForGems) {
    auto& shortfall = Resolve<INotEnoughCurrencyModel>();
    // The price is not proportional: the 10 orbs bought below cost 20 gems, while 201 cost 362 and
    // not 402.
    EXPECT_EQ(shortfall.TryGetGemPrice({Of("HeroOrb", 201)}), 362);
    EXPECT_EQ(shortfall.TryGetGemPrice({Of("HeroOrb", 1), Of("Dust", 1)}), std::nullopt);

    Play("give HeroOrb 5");
    // With 5 of 15 orbs held, 10 are lacking. The first tap finds no gems and changes nothing; the
    // second takes 20 of the 25 gems and fills the orbs up to 15.
    shortfall.Open(Of("HeroOrb", 15));
    Play("tap buyBtn\nholds HeroOrb 5\ngive Gems 25\ntap buyBtn\nholds HeroOrb 15\nholds Gems 5");
}

TEST_F(TransactionsTest, SendsThePlayerForShardsToThePortal) {
    auto& shortfall = Resolve<INotEnoughCurrencyModel>();
    // Names those of the four buttons that are on screen, each followed by a space, hence the
    // space at the end of the expected text. The wait gives the panel time to appear.
    const auto offers = [this] {
        Wait(0.6f);
        std::string shown;
        for (const char* button : {"playBtn", "shopBtn", "buyBtn", "heroShardsBtn"})
            shown += Find(button) ? std::string(button) + " " : "";
        return shown;
    };
    shortfall.Open({Of("SkillBookCore", 3), Of("SkillBookUltimate", 1)});
    EXPECT_EQ(offers(), "heroShardsBtn ");
    Tap("heroShardsBtn");
    Wait(0.6f);
    EXPECT_TRUE(Resolve<IPanelManagementService>().IsOpen<RunicPortalView>());
}

TEST(ItemDto, IsStoredByNumberAndRoundsHalvesToEven) {
    const ItemDto item{29, 5, 2};
    EXPECT_EQ(ParseRecord<ItemDto>(Serialize(item)), item);
    // A record with named fields must parse as well as the form that Serialize writes.
    EXPECT_EQ(ParseRecord<ItemDto>(R"({"Id": 29, "Amount": 5, "Level": 2})"), item);
    // 5 * 0.5 = 2.5 goes down to 2, while 5 * 1.5 = 7.5 goes up to 8.
    EXPECT_EQ((item * 0.5).Amount, 2);
    EXPECT_EQ((item * 1.5).Amount, 8);
}

} // namespace
} // namespace brackwold
