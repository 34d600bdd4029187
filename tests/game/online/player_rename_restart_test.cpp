#include "backend/protocol/backend_functions.h"
#include "base/text/player_text.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/player_rename_model.h"
#include "tests/game/online/held_calls.h"
#include "tests/game/online/server_node.h"

#include <string>

namespace brackwold {
namespace {

/// A rename paid for and sent, and a game killed before it heard the answer, after the payment was saved.
class PlayerRenameRestartTest : public ServerNodeGameTest {
protected:
    PlayerRenameRestartTest()
        : ServerNodeGameTest({.Name = "renames", .Front = [](IBackendEndpoint& service) {
                                  return std::make_unique<HeldCalls>(service,
                                                                     std::string(BackendFunctions::UpdateNameFunc));
                              }}) {}
    ~PlayerRenameRestartTest() override { Node().Lose(); }

    HeldCalls& Node() const { return FrontAs<HeldCalls>(); }
    std::int64_t Coins() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }
    std::string Name() const { return Written(Resolve<ISocialModel>().Data().Value()->Name); }

    struct Paid {
        std::int64_t Price = 0;
        std::string Name;
    };

    /// Types the name after the one that the field holds.
    Paid RenameAndDieBeforeTheAnswer(std::string_view typed) {
        Play("chapter 5");
        WaitForTheSignIn();
        Play(
            "currency Coins 500 \n tap profileBadge \n until renameButton \n tap renameButton \n until changeNameBtn \n"
            "tap inputField");
        Play(fmt::format("type {}", typed));
        const std::string name = Find("inputField")->Get<TextField>()->Text();
        Node().Hold();
        Tap("changeNameBtn");
        WaitForTheNode([&] { return Node().Calls() == 1; }, "the rename at the node");
        // Long enough for the payment to be saved.
        Wait(1);
        const std::int64_t price = 500 - Coins();
        EXPECT_GT(price, 0);
        Crash();
        Node().Lose();
        WaitForTheSignIn();
        // The node's word of the lost request.
        for (const std::string& error : TakeErrors())
            EXPECT_NE(error.find("the request was lost on the way"), std::string::npos) << error;
        return {price, name};
    }
};

// Lost on the way, the rename is sent again at the next start, and the name is the one that was paid for.
TEST_F(PlayerRenameRestartTest, ARenameLostWithTheGameIsSentAgainAtTheNextStart) {
    const Paid paid = RenameAndDieBeforeTheAnswer("Zed");
    WaitForTheNode([&] { return Name() == paid.Name; }, "the name");
    EXPECT_EQ(Coins(), 500 - paid.Price);
    EXPECT_EQ(Node().Calls(), 2);
    EXPECT_TRUE(Resolve<RenameClaimLedger>().Pending().empty());
    Restart();
    WaitForTheSignIn();
    WaitWithTheNode(2);
    EXPECT_EQ(Node().Calls(), 2) << "sent again once";
    EXPECT_EQ(Coins(), 500 - paid.Price);
}

// A name that the service refuses when it is sent again, for a mark that turns the text around: the coins come back,
// once.
TEST_F(PlayerRenameRestartTest, ARenameRefusedWhenItIsSentAgainGivesTheCoinsBack) {
    const Paid paid = RenameAndDieBeforeTheAnswer("Z\u202eZ");
    WaitForTheNode([&] { return Node().Calls() == 2 && Coins() == 500; }, "the coins back");
    Restart();
    WaitForTheSignIn();
    WaitWithTheNode(2);
    EXPECT_EQ(Coins(), 500);
    EXPECT_NE(Name(), paid.Name);
}

} // namespace
} // namespace brackwold
