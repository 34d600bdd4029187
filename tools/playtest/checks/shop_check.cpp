/*
 * Compares the shop's catalogue with the panel that has to show it. CheckShop resolves the view
 * and passes it to CheckTiles, which compares numbers of tiles and offers, and to CheckEntries,
 * which looks at where each offer belongs and whether its tile can show the payout.
 * CheckNoAdsPromise needs no view: it holds a promised number against the energy tuning.
 */
#include "base/log/log.h"
#include "game/economy/item_catalog.h"
#include "game/meta/energy/energy_config.h"
#include "game/meta/heroes/shards/hero_shards_config.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/panel/shop_panel_view.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/shop/panel/tiles/no_ads_package_description_setter.h"
#include "playtest/core/check.h"

#include <algorithm>

namespace brackwold {

namespace {

/// The lines of a generic tile, and the kinds that its lines can describe.
constexpr std::size_t MaxLinesOfTile = 6;

// Decides which offers CheckEntries tests line by line. A further kind that is put on a generic
// tile has to be added here, or its payout goes unchecked.
bool IsPlacedOnAGenericTile(IapType type) {
    using enum IapType;
    return type == BundleOffer || type == SmartEquipmentOffer || type == TimeLimitedEventOffer ||
           type == RotatingArmorOffer;
}

void CheckTiles(Harness& game, const ShopPanelView& view) {
    const IShopModel& shop = game.Resolve<IShopModel>();
    const IIgpShopModel& packages = game.Resolve<IIgpShopModel>();
    // Spare tiles are allowed: six tiles for five packages pass, four for five are reported.
    const auto atLeast = [](std::size_t tiles, std::size_t models, std::string_view what) {
        if (tiles < models)
            LogError("The shop has {} tiles for {} {}", tiles, models, what);
    };
    // A type without an entry in the map counts as 0 offers, so a catalogue that lacks a kind
    // passes with any number of tiles.
    const auto offers = [&shop](IapType type) {
        const IShopModel::Models* models = shop.OffersByType().Find(type);
        return models ? models->size() : 0;
    };
    atLeast(view.EquipmentChestsPackages().size(), shop.EquipmentGachaModelsById().size(), "equipment chests");
    atLeast(view.JewelChestPackages().size(), shop.JewelGachaPackagesById().size(), "jewel chests");
    atLeast(view.GemPackages().size(), offers(IapType::GemPackage), "gem packages");
    atLeast(view.CoinPackages().size(), packages.CoinPackages().size(), "coin packages");
    atLeast(view.OrbPackages().size(), packages.OrbPackages().size(), "orb packages");
    atLeast(view.ScrollsPackages().size(), packages.ScrollsPackages().size(), "scroll packages");
    // Unlike the rows above, the hero-shard tiles must match exactly; a spare one is an error too.
    if (view.RotatingHeroShardsOfferViews().size() != offers(IapType::RotatingHeroShardsOffer))
        LogError("The shop has {} hero-shard tiles for {} hero-shard offers",
                 view.RotatingHeroShardsOfferViews().size(), offers(IapType::RotatingHeroShardsOffer));
}

void CheckEntries(Harness& game, const ShopPanelView& view) {
    const auto& sections = view.ShopCategoryViews();
    const HeroShardsConfig& shards = game.Resolve<const HeroShardsConfig>();
    const GenericRewardBuilder& rewards = game.Resolve<const GenericRewardBuilder>();
    for (const IapDefinitionData& entry : game.Resolve<const IIapCatalogue>().Iaps()) {
        if (!sections.ContainsKey(entry.ShopLocation()))
            LogError("Offer {} belongs in the shop's section {}, which it lacks", entry.Id(), entry.ShopLocation());
        // Tested in one direction: an offer needs settings that name its id, while settings that
        // name no offer go unnoticed here.
        if (entry.IapType() == IapType::RotatingHeroShardsOffer &&
            std::ranges::none_of(shards.RotatingOfferSettings,
                                 [&](const auto& offer) { return offer.IapId == entry.Id(); }))
            LogError("Hero-shard offer {} has no rotating settings", entry.Id());
    }
    // What a generic tile lists is the model's payout, scaled to the player's progress.
    for (const IIapPackageModel* model : game.Resolve<IShopModel>().AllIaps()) {
        const IIapDefinitionData& entry = model->Definition();
        // Offers that the shop hides take up no tile there, so what they pay is not held against
        // one.
        if (!IsPlacedOnAGenericTile(entry.IapType()) || entry.HideInShop())
            continue;
        const ItemList& payout = model->Payouts().Value();
        const ItemCatalog& catalogue = game.Resolve<const ItemCatalog>();
        // A payout item carries only an id, so its type has to be looked up in the item catalogue.
        const auto typeOf = [&](const ItemDto& item) { return catalogue.GetItem(item.Id).Item.ItemType; };
        // A single piece of equipment moves the whole offer to the equipment tile, and with it to
        // the stricter rule: equipment with coins passes, equipment with hero shards does not.
        if (std::ranges::any_of(payout, [&](const ItemDto& item) { return typeOf(item) == ItemType::Equipment; })) {
            // The equipment tile shows the piece and lists currencies, and nothing else.
            for (const ItemDto& item : payout)
                if (typeOf(item) != ItemType::Equipment && typeOf(item) != ItemType::Currencies)
                    LogError("Offer {} grants equipment with {}, which its tile cannot show", entry.Id(),
                             catalogue.GetItem(item.Id).Item.Name());
            // Leaves out the line limit and the reward builder below, which concern the generic
            // tile alone.
            continue;
        }
        // Each item takes one line, so six items fit and a seventh is reported.
        if (payout.size() > MaxLinesOfTile)
            LogError("Offer {} grants {} items, more than its tile's {} lines", entry.Id(), payout.size(),
                     MaxLinesOfTile);
        for (const ItemDto& item : payout) {
            try {
                // The result is dropped; the call is made to see whether it throws. The try is
                // inside the loop, so each item that cannot be shown gets its own error.
                rewards.GetIconAndDescription(item, Color::White());
            } catch (const std::exception& error) {
                LogError("Offer {} grants an item that its tile cannot show: {}", entry.Id(), error.what());
            }
        }
    }
}

void CheckNoAdsPromise(Harness& game) {
    const EnergyConfig& energy = game.Resolve<const EnergyConfig>();
    // The energy of one refill times the refills allowed in a day: three refills of 5 would give
    // 15.
    const std::int64_t ofADay = energy.MaxAdRefillPerDay * energy.RefillWithAdPayout.Amount;
    // The promise is a constant in the tile's code while the refills come from tuning, so a change
    // to either alone is reported, whether the tile then promises too much or too little.
    if (ofADay != NoAdsPackageDescriptionSetter::AdRefillEnergyOfADay)
        LogError("The no-ads tile promises {} energy a day, which the ad refills give {} of",
                 NoAdsPackageDescriptionSetter::AdRefillEnergyOfADay, ofADay);
}

void CheckShop(Harness& game) {
    // The view alone: its tiles are counted before a presenter would refuse too few.
    const ShopPanelView& view = game.Resolve<ShopPanelView>();
    // These calls share only the view and the harness; none relies on the result of another.
    CheckTiles(game, view);
    CheckEntries(game, view);
    CheckNoAdsPromise(game);
}

const Registered<ContentCheck> Check({"shop", CheckShop});

} // namespace

} // namespace brackwold
