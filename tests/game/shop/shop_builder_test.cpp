#include "base/records/serialization.h"
#include "engine/text/label.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/shop/catalogue/iap_catalogue.h"
#include "game/shop/panel/shop_category_view.h"
#include "game/shop/panel/shop_panel_view.h"
#include "game/shop/panel/tiles/shop_equipment_iap_package_view.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_view.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/game_fixture.h"

#include <map>
#include <ostream>

#include <fmt/format.h>

namespace brackwold {
namespace {

enum class Tile { None, Equipment, Generic, FullSet };

void PrintTo(Tile tile, std::ostream* out) {
    constexpr const char* Names[] = {"no tile", "the equipment tile", "the generic tile", "the full-set tile"};
    *out << Names[static_cast<int>(tile)];
}

Tile KindOf(const Node& tile) {
    if (tile.Get<ShopEquipmentIapPackageView>())
        return Tile::Equipment;
    if (tile.Get<ShopGenericIapPackageView>())
        return Tile::Generic;
    if (tile.Get<ShopFullSetBundleIapPackageView>())
        return Tile::FullSet;
    return Tile::None;
}

using Payouts = std::vector<std::pair<const char*, int>>;
const Payouts WithEquipment = {{"Equipment/12/Legendary", 1}, {"Coins", 100}};
const Payouts WithoutEquipment = {{"Coins", 100}, {"Gems", 10}};

class ShopBuilderTest : public GameTest {
protected:
    /// The tiles of the special section, shown or not, by the names that they show.
    std::map<std::string, const Node*> SpecialTiles() const {
        const ShopCategoryView& special =
            **Resolve<ShopPanelView>().ShopCategoryViews().Find(ShopCategoryType::Special);
        std::map<std::string, const Node*> tiles;
        for (const Node* tile : special.Content().Children())
            if (const Node* name = tile->Find("name"))
                tiles[name->Get<Label>()->Text()] = tile;
        return tiles;
    }
};

// Which tile an offer of the special section gets depends on its kind, on whether it pays a piece of equipment, and
// only then on whether it is hidden from the shop. Each case is an offer of its own, told apart by its name.
TEST_F(ShopBuilderTest, AnOfferOfEquipmentHasItsTileEvenWhenHiddenAndNoOtherHiddenOfferHasOne) {
    const struct {
        const char* Type;
        bool Hidden;
        Payouts Pays;
        Tile Expected;
        const char* Name;
    } cases[] = {
        {"BundleOffer", false, WithEquipment, Tile::Equipment, "iap_area_mines"},
        {"BundleOffer", true, WithEquipment, Tile::Equipment, "iap_area_desert"},
        {"TimeLimitedEventOffer", true, WithEquipment, Tile::Equipment, "iap_area_marshes"},
        {"BundleOffer", false, WithoutEquipment, Tile::Generic, "iap_hero_shards_small"},
        {"BundleOffer", true, WithoutEquipment, Tile::None, "iap_hero_shards_medium"},
        // A kind that the section's other offers do not take, whatever it pays.
        {"UnlimitedEnergy", false, WithEquipment, Tile::None, "adventure_pass_gold"},
        // Every set has its tile.
        {"FullSetOffer", true, {{"SetEpic", 1}}, Tile::FullSet, "iap_hero_of_the_day"},
    };
    // The catalogue as authored names its items, which only loading it turns into ids.
    const auto ids = [this](const Payouts& payouts) {
        std::string rows;
        for (const auto& [key, amount] : payouts)
            rows += fmt::format("{}[{}, {}]", rows.empty() ? "" : ", ", Resolve<const ItemCatalog>().FindByKey(key)->Id,
                                amount);
        return rows;
    };
    const ChangedTuning catalogue(Resolve<const IapCatalogueConfig>());
    int id = 900;
    for (const auto& each : cases)
        catalogue->Iaps.push_back(ParseRecord<IapDefinitionData>(
            fmt::format(R"({{"id": {0}, "androidStoreId": "test.{0}", "productType": "Consumable", "iapType": "{1}",
                             "nameTerm": "{2}", "shopCategoryLocation": "Special", "hideInShop": {3},
                             "payouts": [{4}]}})",
                        id++, each.Type, each.Name, each.Hidden, ids(each.Pays)),
            JsonFormat::Tuning()));
    Restart();
    Play("tap shopButton \n until noAds \n wait 1");

    const auto tiles = SpecialTiles();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const auto tile = tiles.find(Translate(each.Name));
        EXPECT_EQ(tile == tiles.end() ? Tile::None : KindOf(*tile->second), each.Expected);
        // A tile of a hidden offer stays out of sight.
        if (tile != tiles.end())
            EXPECT_EQ(tile->second->IsActiveSelf(), !each.Hidden);
    }
}

} // namespace
} // namespace brackwold
