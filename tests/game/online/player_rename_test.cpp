/*
 * Starts a rename from 500 coins and signs out while its answer is pending, comparing the balance
 * before and after.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

using PlayerRenameTest = GameTest;

TEST_F(PlayerRenameTest, ASignOutDuringTheRenameGivesTheCoinsBack) {
    Play("chapter 5 \n wait 3 \n currency Coins 500 \n tap profileBadge \n until renameButton \n tap renameButton \n "
         "until changeNameBtn \n tap inputField \n type Zed \n tap changeNameBtn");
    const auto coins = [this] { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); };
    // Paid, and the backend has not answered yet.
    ASSERT_LT(coins(), 500);
    // No wait may come before this, or the rename could be answered first.
    Resolve<IAuthenticationService>().Logout();
    Wait(2);
    // Exactly 500 rules out a second refund as well as a missing one.
    EXPECT_EQ(coins(), 500);
}

} // namespace

} // namespace brackwold
