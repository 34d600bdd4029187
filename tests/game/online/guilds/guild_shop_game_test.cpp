/*
 * Runs the guild shop through the game: purchases with guild tokens, the jewel level factor, the
 * mission's offer and the packages that the shop factory refuses. The fixture founds a guild by
 * script and then records the source of each completed transaction. The tests buy by taps or
 * straight on the models, and read back balances, inventory and visible nodes. Restarts in between
 * show which state is saved and which begins anew, and models are resolved again after each one,
 * because references taken before it belong to the scope that has ended.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/shop/guild/i_guild_shop_jewels_model.h"
#include "game/shop/guild/i_guild_shop_model.h"
#include "game/shop/i_shop_factory.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_guild_event_offer_package_model.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/shop_type.h"
#include "game/ui/controls/reactive_button.h"
#include "tests/game/game_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// A founder past the jewels' chapter, in the guild shop beside the week's mission.
class GuildShopGameTest : public GameTest {
protected:
    GuildShopGameTest() {
        Play("chapter 20 \n restart \n wait 2 \n found-guild Wolves \n wait 5 \n"
             "link brk://brackwold?guildMissionMode \n until Awesome \n tap Awesome \n until baseView/playButton");
        // Subscribed only after the script has run, so transactions completed while the guild was
        // being set up do not appear in _sources.
        Resolve<ITransactionProcessor>()
            .OnTransactionCompleted()
            .Subscribe([this](const TransactionData& done) { _sources.push_back(done.Source); })
            .AddTo(Resolve<IDisposer>());
    }

    std::int64_t Holding(CurrencyType currency) {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
    // Sets the balance outright instead of adding to it, and goes to the persistence, not through
    // the transaction processor, so the list of sources is expected to hold purchases alone.
    void SetTokens(std::int64_t tokens) {
        Resolve<ICurrenciesPersistence>().SetAmount(tokens, CurrencyType::GuildToken);
    }
    const IHeroModel& Paladin() { return **Resolve<IHeroFeatureModel>().Heroes().Find(HeroId::Paladin); }
    // Counts inventory entries that match both type and exact level; a jewel of the same type at
    // another level adds nothing.
    int JewelsOf(JewelType type, int level) {
        int count = 0;
        for (const auto& [id, jewel] : Resolve<IJewelsModel>().Inventory())
            count += jewel->Data().Type == type && jewel->Level().Value() == level ? 1 : 0;
        return count;
    }
    // False both for a node that is not in the scene and for one that is there but inactive, so a
    // test need not know which way a tile goes away.
    bool Shown(std::string_view node) const {
        const Node* found = Find(node);
        return found && found->IsActive();
    }
    /// Taps the tile's price and says yes.
    void Buy(std::string_view tile) { Play(fmt::format("tap {}/buyButton \n tap mainButton \n wait 2", tile)); }

    // Sources in the order in which the transactions completed.
    std::vector<TransactionSource> _sources;
};

TEST_F(GuildShopGameTest, EachKindIsPaidWithGuildTokensOnceGrantedOnceAndKeptAcrossARestart) {
    Play("tap baseView/leftButton \n until heroesPackage/buyButton");
    ASSERT_FALSE(Paladin().IsUnlocked().Value());
    // A known balance lets each later check be plain subtraction: 10,000 - 2400 leaves 7600 after
    // the hero, and a further 20 for the jewel leaves 7580.
    SetTokens(10'000);

    Buy("heroesPackage");
    Play("tap OK \n wait 1");
    EXPECT_TRUE(Paladin().IsUnlocked().Value());
    EXPECT_EQ(Holding(CurrencyType::GuildToken), 10'000 - 2400);
    EXPECT_FALSE(Shown("heroesPackage")) << "the tile goes once the hero is the player's";

    // Compared as a difference, since the founder may already own jewels of this kind.
    const int jewelsBefore = JewelsOf(JewelType::GuildEventPointsBonus, 1);
    Buy("firstJewel");
    Play("until-gone mainButton \n key back \n wait 1");
    EXPECT_EQ(JewelsOf(JewelType::GuildEventPointsBonus, 1), jewelsBefore + 1);
    EXPECT_EQ(Holding(CurrencyType::GuildToken), 10'000 - 2400 - 20);

    // The packages of counted currencies and of potions, each booked with its guild source.
    const IGuildShopModel& shop = Resolve<IGuildShopModel>();
    const std::int64_t potionsBefore = Holding(CurrencyType::PotionD);
    std::int64_t tokens = Holding(CurrencyType::GuildToken);
    // These purchases call the models directly, with no tile or confirmation. The expected balance
    // falls by each package's cost, read before its purchase, so a wrong charge is reported under
    // that product's name.
    for (IIgpModel* package : {shop.CoinPackages().front(), shop.OrbPackages().front(), shop.ScrollsPackages().front(),
                               shop.DustPackages().front(), shop.PotionsPackages().front()}) {
        tokens -= package->Cost().Value();
        package->Buy();
        EXPECT_EQ(Holding(CurrencyType::GuildToken), tokens) << package->Data().ProductName;
    }
    EXPECT_EQ(Holding(CurrencyType::PotionD), potionsBefore + 1);
    using enum TransactionSource;
    // The whole list is compared, so a purchase booked twice, left out or booked under another
    // source fails here, as does a change of order.
    EXPECT_EQ(_sources, (std::vector{GuildHeroPack, GuildJewelPack, GuildBuyCoinPack, GuildOrbPack, GuildBuyScrollsPack,
                                     GuildDustPack, GuildPotionPack}));

    Restart();
    Wait(2);
    EXPECT_TRUE(Paladin().IsUnlocked().Value());
    EXPECT_EQ(JewelsOf(JewelType::GuildEventPointsBonus, 1), jewelsBefore + 1);
    EXPECT_EQ(Holding(CurrencyType::PotionD), potionsBefore + 1);
    EXPECT_EQ(Holding(CurrencyType::GuildToken), tokens);
    // Resolved anew, as the shop reference above dates from before the restart.
    EXPECT_THROW(Resolve<IGuildShopModel>().HeroPackages().front()->Buy(), std::logic_error) << "the hero is owned";
}

TEST_F(GuildShopGameTest, TheJewelLevelFactorRunsFromOneToTenAndDoublesThePriceEachStep) {
    // Up and down again brings the buttons into sight.
    Play("tap baseView/leftButton \n wait 2 \n tap buttonIncreaseJewelsLevel \n tap buttonDecreaseJewelsLevel");
    // Find's result is used without a check, so the button must already be in the scene when this
    // is called.
    const auto interactable = [this](std::string_view button) {
        return Find(button)->Get<ReactiveButton>()->Interactable();
    };
    const IJewelIgpPackageModel& jewel = *Resolve<IGuildShopModel>().JewelIgpPackage().front();
    EXPECT_FALSE(interactable("buttonDecreaseJewelsLevel"));
    EXPECT_EQ(jewel.Cost().Value(), 20);
    // The factor starts at 1, so nine taps bring it to 10.
    for (int step = 0; step < 9; ++step)
        Play("tap buttonIncreaseJewelsLevel");
    EXPECT_FALSE(interactable("buttonIncreaseJewelsLevel"));
    EXPECT_TRUE(interactable("buttonDecreaseJewelsLevel"));
    // The button no longer reacts at the top, so the model is called directly to show that it
    // keeps the limit itself.
    Resolve<IGuildShopJewelsModel>().IncreaseJewelLevelFactor();
    EXPECT_EQ(Resolve<IGuildShopJewelsModel>().JewelLevelFactor().Value(), 10) << "further presses change nothing";
    EXPECT_EQ(jewel.ReactiveLevel().Value(), 10);
    // Nine doublings from 20: 20 * 2^9 = 20 * 512 = 10,240.
    EXPECT_EQ(jewel.Cost().Value(), 20 * 512);
    for (const ItemDto& payout : jewel.Payouts().Value())
        EXPECT_EQ(payout.Level, 10);

    // Exactly the price, so a balance of zero afterwards proves that the raised cost was charged,
    // not the base cost of 20.
    SetTokens(20 * 512);
    Buy("firstJewel");
    EXPECT_EQ(JewelsOf(JewelType::GuildEventPointsBonus, 10), 1);
    EXPECT_EQ(Holding(CurrencyType::GuildToken), 0);

    // The factor is not kept: a new savegame scope starts again at 1.
    Restart();
    Wait(2);
    EXPECT_EQ(Resolve<IGuildShopJewelsModel>().JewelLevelFactor().Value(), 1);
    EXPECT_EQ(Resolve<IGuildShopModel>().JewelIgpPackage().front()->Cost().Value(), 20);
}

TEST_F(GuildShopGameTest, TheMissionsOfferIsShownBoughtAndGoneUntilTomorrowAndQueuesTheGuildsGift) {
    // Looks the offer up at each call, so no reference to it is held across a restart. A missing
    // offer throws instead of giving a null to dereference.
    const auto offerOf = [this]() -> IGuildEventOfferPackageModel& {
        for (IIapPackageModel* model : Resolve<IShopModel>().AllIaps())
            if (auto* offer = dynamic_cast<IGuildEventOfferPackageModel*>(model))
                return *offer;
        throw std::logic_error("no guild event offer");
    };
    ASSERT_TRUE(offerOf().AvailableForPurchase().Value());
    const std::int64_t tickets = Holding(CurrencyType::GuildEventTicket);
    Play("tap offerButton \n until buyOfferButton \n expect more tickets for your guild \n tap buyOfferButton \n"
         "tap payButton \n until-gone buyOfferButton \n wait 2");
    EXPECT_EQ(Holding(CurrencyType::GuildEventTicket), tickets + 6);
    // Buying closes the offer in the model, and its button must go with it.
    EXPECT_FALSE(offerOf().AvailableForPurchase().Value());
    EXPECT_FALSE(Shown("offerButton"));
    // The founder is in a guild, so the gift goes to its chat at once.
    WaitUntil([this] { return !Resolve<IGuildPersistence>().QueueGuildIapGift().Value(); }, "the gift sent");
    EXPECT_EQ(Resolve<IGuildPersistence>().LastGuildMissionIAPBought().Value(), "140");

    // A restart on the same day must neither grant the six tickets again nor bring the offer back.
    Restart();
    Wait(2);
    EXPECT_EQ(Holding(CurrencyType::GuildEventTicket), tickets + 6) << "granted once";
    EXPECT_FALSE(offerOf().AvailableForPurchase().Value());
    // This restart moves the clock on by a day, after which the offer can be bought again.
    Restart(TimeSpan::FromDays(1));
    Wait(2);
    EXPECT_TRUE(offerOf().AvailableForPurchase().Value());
}

// Needs neither guild nor tokens, so it runs on the plain game fixture and asks the factory
// directly.
TEST_F(GameTest, TheRegularShopSellsNoJewelsNorPotionsAndAJewelPackageMustStayWithinTheJewelLevels) {
    IShopFactory& factory = Resolve<IShopFactory>();
    const IgpCatalogue& catalogue = Resolve<IgpCatalogue>();
    EXPECT_THROW(factory.CreateJewelIgpPackage(catalogue.GuildJewelPackages.front(), ShopType::RegularShop),
                 std::logic_error);
    EXPECT_THROW(factory.CreatePotionsIgpPackage(catalogue.PotionsGuildPackages.front(), ShopType::RegularShop),
                 std::logic_error);
    // Level 2 at the highest factor would be a jewel of level 20.
    IgpDefinitionData tooHigh = catalogue.GuildJewelPackages.front();
    // Only the level differs from the catalogue's package, whose level 1 reaches just 10 at the
    // highest factor, so the refusal comes from the level and not from the shop type.
    tooHigh.Payout.front().Level = 2;
    EXPECT_THROW(factory.CreateJewelIgpPackage(tooHigh, ShopType::GuildShop), std::logic_error);
}

} // namespace
} // namespace brackwold
