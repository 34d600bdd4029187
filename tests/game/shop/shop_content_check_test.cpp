/*
 * Breaks the game's content on purpose, one table row at a time, and checks that the shop's rules
 * report it. For each row the test edits one or two files in memory, starts a game on the result,
 * runs the check that the row names and searches the logged errors for the expected text. The
 * files, the log and the game are made anew for each row, so no row sees another's change.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "playtest/core/check.h"

#include <map>
#include <vector>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view Catalogue = "config/shop/iap_catalogue.json";

/// One wrong change to a real file, and what the shop's rules say of it.
struct BrokenShop {
    // The name that the check is registered under. It is used both to find the check and to label
    // the guarded run.
    std::string_view Check;
    std::string_view Path;
    // Must match the file's text exactly, spaces included. Only its first occurrence is replaced,
    // so it has to be distinctive enough to hit the offer meant.
    std::string_view From;
    std::string_view To;
    // A part of the logged message is enough, so text around it may change without breaking the
    // row.
    std::string_view Error;
    /// A second change to another file, where one alone would break another rule first.
    std::string_view AlsoPath = {};
    // Offer 63 shows the need. Added to the catalogue alone, it fails for want of shard settings.
    // With settings added here as well, the check gets as far as counting 2 tiles for 3 offers.
    std::string_view AlsoFrom = {};
    std::string_view AlsoTo = {};
};

// Some rows add a whole offer by replacing text inside one: the new text closes the matched offer
// early and opens another, which the rest of the original then completes. Others move a number
// just past a limit. Raising the ad refills from 4 to 5 a day, at 10 energy each, gives 50 against
// the promised 40, and three more items bring offer 11 from 4 to 7, over its tile's 6 lines.
const BrokenShop Cases[] = {
    // Ids, store ids and the kinds that must or must not be sold.
    {"iap catalogue", Catalogue, R"({"id": 2, "iosStoreId")", R"({"id": 1, "iosStoreId")", "two offers of id 1"},
    {"iap catalogue", Catalogue, R"("androidStoreId": "brackwold.gems.handful")",
     R"("androidStoreId": "brackwold.gems.pouch")", "two offers of store id brackwold.gems.pouch"},
    {"iap catalogue", Catalogue, R"("iapType": "BattlePass")", R"("iapType": "FactionEventPass")",
     "Offer 30 of kind 30 cannot have a store id"},
    {"iap catalogue", Catalogue, R"("iapType": "BattlePass")", R"("iapType": 2)",
     R"(iapType: IapType has no member "2")"},
    {"iap catalogue", Catalogue, R"("iosStoreId": "brackwold.no_ads", "androidStoreId": "brackwold.no_ads", )", "",
     "sells no offer of kind NoAds"},
    {"iap catalogue", Catalogue, R"({"type": "OfferNotBoughtToday"})",
     R"({"type": "OfferCategoryNotBoughtToday", "iapType": "UnlimitedEnergy"})",
     "purchases of kind UnlimitedEnergy, which is not sold"},
    // The conditions: a hero's comes first, and dates are of one form.
    {"iap catalogue", Catalogue, R"("unlockConditions": [{"type": "ChapterUnlocked", "value": 3}]})",
     R"("unlockConditions": [{"type": "ChapterUnlocked", "value": 3}, {"type": "HeroUnlocked", "value": 1}]})",
     "Offer 40 lists conditions before its hero's"},
    {"iap catalogue", Catalogue, R"("unlockConditions": [{"type": "ChapterUnlocked", "value": 3}]})",
     R"("unlockConditions": [{"type": "HeroUnlocked", "value": 1}, {"type": "HeroUnlocked", "value": 2}]})",
     "Offer 40 lists conditions before its hero's"},
    {"iap catalogue", Catalogue, R"("unlockConditions": [{"type": "ChapterUnlocked", "value": 3}]})",
     R"("unlockConditions": [{"type": "StartDate", "date": "2026-01-05"}]})",
     R"(Offer 40: "2026-01-05" is no date in the form dd.MM.yyyy)"},
    {"iap catalogue", Catalogue, R"("unlockConditions": [{"type": "ChapterUnlocked", "value": 3}]})",
     R"("unlockConditions": [{"type": "EndDate", "date": "31.02.2026"}]})", R"(Offer 40: "31.02.2026" is no date)"},
    // What only some kinds may have.
    {"iap catalogue", Catalogue, R"("durationInSeconds": 172800, "hasDetailsPopup": true,)",
     R"("durationInSeconds": 172800, "hasDetailsPopup": true, "hasFirstTimeBonus": true, "firstTimeBonus": [["Gems", 5]],)",
     "Offer 10 has a first-time bonus, which only gem packages pay"},
    {"iap catalogue", Catalogue, R"("firstTimeBonus": [["Gems", 80]]},)",
     R"("firstTimeBonus": [["Gems", 80]], "timeLimited": true, "durationInSeconds": 60},)",
     "Offer 1 has a time limit, which only bundles and jewel sets run"},

    // The panel: a section for every offer, and a fixed tile for every model that needs one.
    {"shop", "templates/shop/shop_panel.xml", R"(<shop.tiles.section category="Jewels")",
     R"(<shop.tiles.section category="Coins")", "Offer 170 belongs in the shop's section Jewels, which it lacks"},
    {"shop", Catalogue, R"("payouts": [["Gems", 14000]],)",
     R"("payouts": [["Gems", 14000]]}, {"id": 7, "iosStoreId": "brackwold.gems.more", "androidStoreId": "brackwold.gems.more", "productType": "Consumable", "iapType": "GemPackage", "nameTerm": "iap_gems_hoard", "eurValue": 100, "shopCategoryLocation": "Gems", "payouts": [["Gems", 14000]],)",
     "The shop has 6 tiles for 7 gem packages"},
    {"shop", "config/meta/gacha.json", R"("EquipmentChests": [)",
     R"("EquipmentChests": [{"Type": "SilverChest", "NameKey": "chest_silver", "UsePrimaryCurrency": true, "PrimaryPayment": ["ChestKeySilver", 1], "Price": ["Gems", 100], "PriceMultiple": ["Gems", 90], "DiscountedOneMorePrice": ["Gems", 80], "DiscountedMultipleMorePrice": ["Gems", 800], "WeightMapping": [["Common", 60]]},)",
     "The shop has 2 tiles for 3 equipment chests"},
    {"shop", "config/heroes/shards.json", R"({"OfferType": "Medium", "IapId": 61, )",
     R"({"OfferType": "Medium", "IapId": 60, )", "No rotating hero-shard settings for offer 61"},
    {"shop", Catalogue, R"("payouts": [["HeroShards/HeroShardDynamicAmount", 30]],)",
     R"("payouts": [["HeroShards/HeroShardDynamicAmount", 30]]}, {"id": 63, "iosStoreId": "brackwold.hero_shards.large", "androidStoreId": "brackwold.hero_shards.large", "productType": "Consumable", "iapType": "RotatingHeroShardsOffer", "nameTerm": "iap_hero_shards_medium", "eurValue": 9, "shopCategoryLocation": "HeroShards", "hideInShop": true, "payouts": [["HeroShards/HeroShardDynamicAmount", 60]],)",
     "The shop has 2 hero-shard tiles for 3 hero-shard offers", "config/heroes/shards.json",
     R"({"OfferType": "Medium", "IapId": 61, "ShardsAmount": 30})",
     R"({"OfferType": "Medium", "IapId": 61, "ShardsAmount": 30}, {"OfferType": "Medium", "IapId": 63, "ShardsAmount": 60})"},
    // A pack without settings stops the game with a readable error, and its end is clean.
    {"shop", Catalogue, R"("payouts": [["HeroShards/HeroShardDynamicAmount", 30]],)",
     R"("payouts": [["HeroShards/HeroShardDynamicAmount", 30]]}, {"id": 63, "iosStoreId": "brackwold.hero_shards.large", "androidStoreId": "brackwold.hero_shards.large", "productType": "Consumable", "iapType": "RotatingHeroShardsOffer", "nameTerm": "iap_hero_shards_medium", "eurValue": 9, "shopCategoryLocation": "HeroShards", "hideInShop": true, "payouts": [["HeroShards/HeroShardDynamicAmount", 60]],)",
     "No rotating hero-shard settings for offer 63"},
    // A generic tile's lines.
    {"shop", Catalogue, R"(["ScalableRandomScroll", 20], ["ChestKeySilver", 3]],)",
     R"(["ScalableRandomScroll", 20], ["ChestKeySilver", 3], ["Coins", 1], ["Energy", 1], ["Gems", 1]],)",
     "Offer 11 grants 7 items, more than its tile's 6 lines"},
    {"shop", Catalogue, R"("payouts": [["Gems", 300], ["Coins", 5000], ["Energy", 20]],)",
     R"("payouts": [["Gems", 300], ["Coins", 5000], ["GrowthFund", 1]],)",
     "Offer 10 grants an item that its tile cannot show"},
    // The no-ads tile's promise.
    {"shop", "config/meta/energy.json", R"("MaxAdRefillPerDay": 4,)", R"("MaxAdRefillPerDay": 5,)",
     "The no-ads tile promises 40 energy a day, which the ad refills give 50 of"},
};

TEST(ShopContentCheckTest, EachRuleOfTheShopCatchesAFileThatBreaksIt) {
    // A missing message is a non-fatal failure, so the rows after it are still tried.
    for (const BrokenShop& broken : Cases) {
        std::map<std::string, std::string> files;
        const auto change = [&files](std::string_view path, std::string_view from, std::string_view to) {
            // A file is read from the installed assets only when it is first changed. A second
            // change to the same path would build on the first instead of starting from the file
            // again.
            auto [file, added] = files.try_emplace(std::string(path));
            if (added)
                file->second = Assets::Installed().Read(path);
            const std::size_t at = file->second.find(from);
            // This fails when the content was edited and the row was not, and names the text to
            // update. It also keeps the replacement below from being reached with no position,
            // where it would throw. It returns from the lambda only, not from the test.
            ASSERT_NE(at, std::string::npos) << path << " no longer holds " << from;
            file->second.replace(at, from.size(), to);
        };
        change(broken.Path, broken.From, broken.To);
        if (!broken.AlsoPath.empty())
            change(broken.AlsoPath, broken.AlsoFrom, broken.AlsoTo);
        // Declared outside the guarded call because the game holds a pointer to it: the game is
        // destroyed at the end of the lambda, while the assets still exist.
        Assets assets(std::move(files));

        // Must exist before the run starts, to catch errors logged while the game is being built.
        const LogCapture log;
        // As the check command runs it: what throws is logged.
        RunGuarded(broken.Check, [&] {
            // The game is built inside the guard because bad content can stop it before the check
            // runs, as a shard pack without settings does. The error then reaches the log like a
            // finding of the check itself.
            Harness game({.Content = &assets});
            Registered<ContentCheck>::Find(broken.Check)->Run(game);
        });
        // One matching error suffices, and others beside it do no harm. The replacement text is
        // printed on failure, as it tells rows with the same check and path apart.
        EXPECT_THAT(log.Errors, Contains(HasSubstr(std::string(broken.Error)))) << broken.To;
    }
}

} // namespace
} // namespace brackwold
