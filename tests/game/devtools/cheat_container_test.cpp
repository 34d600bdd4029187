/*
 * Checks how the cheat overlay opens and closes its categories and keeps its options in step with
 * the game. A closed category is only a "+" toggle in the list of categories; opening it replaces
 * the toggle with the category's own options and a "-Hide". The tests look options up by category
 * and label, press them, and compare both the overlay and the currencies behind it.
 */
#include "game/economy/i_currencies_persistence.h"
#include "playtest/core/scenes.h"
#include "tests/game/devtools/overlay_test.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using CheatContainerTest = OverlayTest;

TEST_F(CheatContainerTest, OpensAndClosesACategoryAndRemembersItAcrossScopes) {
    // Exactly one toggle and no category is the closed state that the rest of the test starts
    // from.
    ASSERT_EQ(CountOf("_Categories", "+Currency"), 1);
    EXPECT_EQ(Find("Currency"), nullptr);

    Run("_Categories", "+Currency");
    EXPECT_EQ(CountOf("_Categories", "+Currency"), 0);
    EXPECT_EQ(CountOf("Currency", "-Hide"), 1);
    EXPECT_EQ(CountOf("Currency", "GiveMeEverything"), 1);

    // A new savegame scope makes a new container, which opens by itself and leaves no toggle behind.
    Restart();
    // No toggle here means that the category was remembered as open; one left over would show up
    // as a count of 1.
    EXPECT_EQ(CountOf("_Categories", "+Currency"), 0);
    EXPECT_EQ(CountOf("Currency", "GiveMeEverything"), 1);

    Run("Currency", "-Hide");
    EXPECT_EQ(Find("Currency"), nullptr);
    EXPECT_EQ(CountOf("_Categories", "+Currency"), 1);
}

TEST_F(CheatContainerTest, AmountOptionsFollowTheCurrencies) {
    Run("_Categories", "+Currency");
    auto& currencies = Resolve<ICurrenciesPersistence>();
    // A known amount makes the later sums exact: 5 + 7 = 12.
    currencies.SetAmount(5, CurrencyType::Gems);
    int told = 0;
    CheatOption* gems = nullptr;
    for (const CheatOptionPtr& option : Find("Currency")->Options)
        if (option->Label == "Gems")
            gems = option.get();
    ASSERT_NE(gems, nullptr);
    const Disposable subscription = Resolve<IDebugOptionsOverlay>().OnValueChanged().Subscribe(
        [&](CheatOption* option) { told += option == gems ? 1 : 0; });
    currencies.AddCurrency(7, CurrencyType::Gems, true);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(std::get<std::int64_t>(gems->Get()), 12);
    // The option also writes: setting it changes the stored currency.
    gems->Set(CheatValue(std::int64_t{40}));
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gems).Value(), 40);
    subscription.Dispose();

    Run("Currency", "GiveMeEverything");
    Run("Currency", "GiveMeEverything");
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Coins).Value(), 1'001'000'000);
    // Each press adds a million gems to the 40 set above.
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gems).Value(), 2'000'040);
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::BattlePoints).Value(), 0);
}

TEST_F(CheatContainerTest, ARunsShortcutsAreAlwaysOpenAndEndWithTheRun) {
    EnterScene(*this, SceneIndex::Gameplay);
    // The shortcuts have neither toggle nor "-Hide", so they cannot be closed.
    EXPECT_EQ(CountOf("_Categories", "+__MostUsed"), 0);
    EXPECT_EQ(CountOf("__MostUsed", "-Hide"), 0);
    EXPECT_EQ(CountOf("__MostUsed", "GodMode"), 1);
    EXPECT_EQ(CountOf("_Categories", "+GamePlay"), 1);
    EXPECT_EQ(CountOf("__MostUsed", "GetAllResources"), 0);
    // Leaving the run must take its shortcuts and its GamePlay category away, while the main scene
    // brings shortcuts of its own.
    EnterScene(*this, SceneIndex::Main);
    EXPECT_EQ(CountOf("__MostUsed", "GodMode"), 0);
    EXPECT_EQ(CountOf("__MostUsed", "GetAllResources"), 1);
    EXPECT_EQ(CountOf("_Categories", "+GamePlay"), 0);
}

} // namespace
} // namespace brackwold
