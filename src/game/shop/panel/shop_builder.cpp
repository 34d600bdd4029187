/*
 * Matches the shop's models with tiles and has factories make a presenter for each match. Fixed
 * tiles mostly go through Pair, which joins models and views by index and hides the spare views.
 * Other offers get tiles spawned from pools inside the section that their definition names. Two
 * helpers choose which shop's packages are used, and a template that lacks a needed tile or
 * section mostly ends in std::logic_error. The caller's disposer is passed on to the presenters,
 * so it bounds how long they work.
 */
#include "game/shop/panel/shop_builder.h"

#include "game/economy/item_catalog.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/meta/gacha/tiles/i_shop_chest_tile_factory.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/daily_rewards/ad_free_daily_rewards_presenter.h"
#include "game/shop/guild/i_guild_shop_model.h"
#include "game/shop/hero_shards/i_rotating_hero_shards_offer_model.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/jewels/i_jewel_offer_model.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/shop/packages/i_igp_model.h"
#include "game/shop/panel/scroll_reset_timer_presenter.h"
#include "game/shop/panel/shop_category_view.h"
#include "game/shop/panel/tiles/no_ads_package_description_setter.h"
#include "game/shop/panel/tiles/progression_shop_package_presenter.h"
#include "game/shop/panel/tiles/progression_shop_package_view.h"
#include "game/shop/panel/tiles/shop_gem_iap_package_view.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "game/shop/panel/tiles/shop_iap_package_presenter_factory.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/shop/panel/tiles/shop_rotating_hero_shards_offer_presenter.h"
#include "game/shop/panel/tiles/shop_rotating_hero_shards_offer_view.h"
#include "game/shop/panel/tiles/weapon_card_offer_views.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Pairs models and views by index; the template must hold a view for each model. A tile without a model would be
/// a button that leads nowhere, and is hidden.
template <class Model, class View, class Make>
void Pair(const std::vector<Model*>& models, const std::vector<View*>& views, std::string_view what, Make make) {
    // Checked before a tile is touched, so four models for three tiles throw with nothing built.
    // Three models for four tiles bind the first three and hide the fourth.
    if (models.size() > views.size())
        throw std::logic_error(fmt::format("The shop has {} tiles for {} {}", views.size(), models.size(), what));
    for (std::size_t index = 0; index < views.size(); ++index) {
        if (index < models.size())
            make(*models[index], *views[index]);
        else
            views[index]->SetActive(false);
    }
}

// Lives at namespace scope so that OffersOf can return a reference to it after the call ends.
const IShopModel::Models NoModels;

} // namespace

// A type without offers gives an empty list, not an error, so callers can loop or pair without
// asking whether the type exists.
const std::vector<IIapPackageModel*>& ShopBuilder::OffersOf(IapType type) const {
    const IShopModel::Models* models = _model.OffersByType().Find(type);
    return models ? *models : NoModels;
}

// Only the guild shop has its own packages here; any other shop type gets the regular model.
// GuildShopOnly divides the types differently: it refuses the regular shop and gives the guild's
// model to the rest.
const IIgpShopModel& ShopBuilder::GetIgpShopModel(ShopType shopType) const {
    if (shopType == ShopType::GuildShop)
        return _guildShop;
    return _igpModel;
}

void ShopBuilder::InitializeRotatingHeroShardsOffer(const std::vector<ShopRotatingHeroShardsOfferView*>& views,
                                                    IDisposer& disposer) {
    const auto& models = OffersOf(IapType::RotatingHeroShardsOffer);
    // Milder than Pair: too few tiles are logged, and the offers beyond the last tile are left
    // without one.
    if (models.size() > views.size())
        _logger.Error("Missing viewes for RotatingHeroShardsOffer!");
    // Starts at the first tile without an offer. With more offers than tiles the loop does not run
    // at all.
    for (std::size_t index = models.size(); index < views.size(); ++index)
        views[index]->SetActive(false);
    // The smaller of the two counts keeps both indexes in range, since a shortage of tiles did not
    // stop the method above.
    for (std::size_t index = 0; index < std::min(models.size(), views.size()); ++index) {
        // The list is typed by the general package interface, so the narrower one has to be asked
        // for at run time. A null result means that an offer filed under this type is of another
        // class. Tiles earlier in the list already have their presenters when this throws.
        auto* offer = dynamic_cast<IRotatingHeroShardsOfferModel*>(models[index]);
        if (!offer)
            throw std::logic_error("Missing RotatingHeroShardsOfferModel type for IapType RotatingHeroShardsOffer");
        _shopRotatingHeroShardsOfferFactory.Create(*offer, *views[index], disposer);
    }
}

void ShopBuilder::InitializeGemPackages(const std::vector<ShopGemIapPackageView*>& views, IDisposer& disposer) {
    // The lambda may capture by reference, here and in the methods below, because Pair calls it
    // before returning and does not keep it.
    Pair(OffersOf(IapType::GemPackage), views, "gem packages",
         [&](IIapPackageModel& model, ShopGemIapPackageView& view) {
             _iapPackagePresenterFactory.CreateGemPackagePresenter(model, view, disposer);
         });
}

void ShopBuilder::InitializeEquipmentChestsPackages(const std::vector<Widget*>& views, IDisposer& disposer) {
    // Chests pair in the order in which the dictionary lists its values, so that order decides
    // which chest lands on which tile.
    Pair(_model.EquipmentGachaModelsById().Values(), views, "equipment chests",
         [&](IEquipmentGachaModel& model, Widget& tile) {
             _chestTiles.CreateEquipmentChestTile(model, tile, disposer);
         });
}

void ShopBuilder::InitializeJewelChestPackages(const std::vector<Widget*>& views, IDisposer& disposer) {
    Pair(_model.JewelGachaPackagesById().Values(), views, "jewel chests",
         [&](IJewelGachaModel& model, Widget& tile) { _chestTiles.CreateJewelChestTile(model, tile, disposer); });
}

void ShopBuilder::InitializeNoAdsOffer(ShopSimpleIapPackageView& view, IDisposer& disposer) {
    const auto& models = OffersOf(IapType::NoAds);
    // There is one tile, so the first match takes it and any later one is ignored.
    const auto found = std::ranges::find_if(
        models, [](const IIapPackageModel* model) { return model->Definition().IapType() == IapType::NoAds; });
    // Leaves early because the steps below need a model; the hidden tile gets neither presenter
    // nor description.
    if (found == models.end()) {
        view.Visible(false);
        return;
    }
    _iapPackagePresenterFactory.CreateSimplePackagePresenter(**found, view, disposer);
    NoAdsPackageDescriptionSetter::Setup(view, _dailyRewardsModel, _noAdsModel, _itemCatalog, disposer);
}

bool ShopBuilder::PaysEquipment(const IIapPackageModel& model) const {
    // One piece of equipment among the payouts is enough, and an empty list counts as none. The
    // payouts are read once, so a later change of them does not move an offer to the other kind of
    // tile.
    return std::ranges::any_of(model.Payouts().Value(), [this](const ItemDto& item) {
        return _itemCatalog.GetItem(item.Id).Item.ItemType == ItemType::Equipment;
    });
}

void ShopBuilder::InitializeWeaponSmithTokenPackages(const Sections& parents, IDisposer& disposer) {
    // Comes before the section is looked up, so a shop without forge offers may lack the special
    // section.
    if (OffersOf(IapType::WeaponSmithOfferJoker).empty() && OffersOf(IapType::WeaponSmithOfferSpecific).empty())
        return;
    ShopCategoryView* const* special = parents.Find(ShopCategoryType::Special);
    if (!special)
        throw std::logic_error("The forge's card offer belongs in the shop's special section, which it lacks");
    // One tile is spawned however many forge offers there are. The presenter is given the tile but
    // no model, unlike those of the other offers.
    WeaponSmithTokenOfferBundleIapPackageView& tile =
        _weaponSmithTokenOfferViewPool.Spawn(disposer, &(*special)->Content());
    _iapPackagePresenterFactory.CreateWeaponSmithTokenOfferBundlePackagePresenter(tile, disposer);
}

void ShopBuilder::InitializeOtherOffers(const Sections& parents, IDisposer& disposer) {
    using enum IapType;
    for (IGenericOfferModel* model : _model.AllGenericOffers()) {
        const IIapDefinitionData& definition = model->Definition();
        const IapType type = definition.IapType();
        // Only these four types are placed here. Gem packages, no-ads and the set offers, for
        // example, have their own methods, and would get a second tile if they passed. A new offer
        // type gets no tile from this loop until it is listed.
        if (type != BundleOffer && type != SmartEquipmentOffer && type != TimeLimitedEventOffer &&
            type != RotatingArmorOffer)
            continue;
        // Looked up before the offer's visibility is considered, so even an offer hidden from the
        // shop needs its section in the template.
        ShopCategoryView* const* section = parents.Find(definition.ShopLocation());
        if (!section)
            throw std::logic_error(fmt::format("Offer {} belongs in the shop's section {}, which it lacks",
                                               definition.Id(), definition.ShopLocation()));
        // An offer of equipment has its tile even when hidden from the shop: the tile follows the offer's
        // visibility, which HideInShop keeps off.
        if (PaysEquipment(*model)) {
            ShopEquipmentIapPackageView& tile = _equipmentPackageViewPool.Spawn(disposer, &(*section)->Content());
            _iapPackagePresenterFactory.CreateEquipmentPackagePresenter(*model, tile, disposer);
            continue;
        }
        // Must stay below the equipment branch: asked first, it would also drop the tiles of
        // hidden equipment offers.
        if (definition.HideInShop())
            continue;
        ShopGenericIapPackageView& tile = _genericPackageViewPool.Spawn(disposer, &(*section)->Content());
        _iapPackagePresenterFactory.CreateGenericPackagePresenter(*model, tile, disposer);
    }
}

// Both kinds of set share one parent, and the full sets are spawned before the jewel sets. With no
// offers of either kind, nothing is added to it.
void ShopBuilder::InitializeFullSetPackage(Node& parent, IDisposer& disposer) {
    // Every set has its tile; one hidden from the shop keeps it out of sight.
    for (IIapPackageModel* model : OffersOf(IapType::FullSetOffer)) {
        ShopFullSetBundleIapPackageView& tile = _fullSetPackageViewPool.Spawn(disposer, &parent);
        _iapPackagePresenterFactory.CreateFullSetPackagePresenter(*model, tile, disposer);
    }
    // Every jewel set has its tile; only the offer of the day is visible.
    for (IIapPackageModel* model : OffersOf(IapType::JewelSetOffer)) {
        ShopJewelSetBundleIapPackageView& tile = _jewelSetPackageViewPool.Spawn(disposer, &parent);
        // The cast is to a reference, so an offer of another class throws std::bad_cast here and
        // never reaches the factory as null.
        _iapPackagePresenterFactory.CreateJewelSetPackagePresenter(dynamic_cast<IJewelOfferModel&>(*model), tile,
                                                                   disposer);
    }
}

void ShopBuilder::InitializeDailyFreeRewards(ShopDailyRewardsView& view, IDisposer& disposer) {
    _dailyRewardsPresenterFactory.Create(view, disposer);
}

void ShopBuilder::InitializeCoinPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                         IDisposer& disposer) {
    // The shop type selects the list, and the tiles must suffice for that shop's own count. The
    // same holds for orbs and scrolls.
    Pair(GetIgpShopModel(shopType).CoinPackages(), views, "coin packages",
         [&](IIgpModel& model, ShopIgpPackageView& view) {
             _iapPackagePresenterFactory.CreateCoinPackagePresenter(model, view, disposer);
         });
}

void ShopBuilder::InitializeOrbPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                        IDisposer& disposer) {
    // Orbs use the same model and view types as coins; the factory call is what makes the tile an
    // orb tile.
    Pair(GetIgpShopModel(shopType).OrbPackages(), views, "orb packages",
         [&](IIgpModel& model, ShopIgpPackageView& view) {
             _iapPackagePresenterFactory.CreateOrbsPackagePresenter(model, view, disposer);
         });
}

void ShopBuilder::InitializeScrollsPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                            IDisposer& disposer) {
    Pair(GetIgpShopModel(shopType).ScrollsPackages(), views, "scroll packages",
         [&](IIgpModel& model, ShopIgpPackageView& view) {
             _iapPackagePresenterFactory.CreateScrollsPackagePresenter(model, view, disposer);
         });
}

// The second argument serves the error message only and has no part in the choice of model.
const IGuildShopModel& ShopBuilder::GuildShopOnly(ShopType shopType, std::string_view what) const {
    if (shopType == ShopType::RegularShop)
        throw std::logic_error(fmt::format("The regular shop sells no {}", what));
    return _guildShop;
}

void ShopBuilder::InitializeDustPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                         IDisposer& disposer) {
    // The shop is checked while the arguments are evaluated, before Pair runs, so a refused call
    // neither hides nor binds a tile.
    Pair(GuildShopOnly(shopType, "dust packages").DustPackages(), views, "dust packages",
         [&](IIgpModel& model, ShopIgpPackageView& view) {
             _iapPackagePresenterFactory.CreateDustPackagePresenter(model, view, disposer);
         });
}

void ShopBuilder::InitializeJewelPackages(const std::vector<JewelIgpPackageView*>& views, ShopType shopType,
                                          IDisposer& disposer) {
    // Jewels have their own model interface and view, unlike dust, as their tiles also deal with a
    // level that changes.
    Pair(GuildShopOnly(shopType, "jewel packages").JewelIgpPackage(), views, "jewel packages",
         [&](IJewelIgpPackageModel& model, JewelIgpPackageView& view) {
             _iapPackagePresenterFactory.CreateJewelPackagePresenter(model, view, disposer);
         });
}

void ShopBuilder::InitializeHeroPackages(const std::vector<HeroIgpPackageView*>& views, ShopType shopType,
                                         IDisposer& disposer) {
    Pair(GuildShopOnly(shopType, "hero packages").HeroPackages(), views, "hero packages",
         [&](IHeroIgpPackageModel& model, HeroIgpPackageView& view) {
             _iapPackagePresenterFactory.CreateHeroPackagePresenter(model, view, disposer);
         });
}

void ShopBuilder::InitializePotionPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                           IDisposer& disposer) {
    // Back to the plain package model and view, but still behind the guild check, so the regular
    // shop is refused here as well.
    Pair(GuildShopOnly(shopType, "potion packages").PotionsPackages(), views, "potion packages",
         [&](IIgpModel& model, ShopIgpPackageView& view) {
             _iapPackagePresenterFactory.CreatePotionsPackagePresenter(model, view, disposer);
         });
}

void ShopBuilder::InitializeScrollResetTimer(TimerView& scrollResetTimerView, IDisposer& disposer) {
    _scrollResetTimerPresenterFactory.Create(scrollResetTimerView, disposer);
}

void ShopBuilder::InitializeProgressionPackages(std::vector<ProgressionShopPackageView*>& packages,
                                                ShopProgressionOfferCarouselView& carouselView, IDisposer& disposer) {
    // Counts offers and pages together: the offer at this index goes on the page at the same
    // index, whether that page was there or has just been made.
    std::size_t index = 0;
    for (IIapPackageModel* model : _model.ProgressionOffersById().Values()) {
        // One page at a time is enough, because the index grows by one per turn. With two pages
        // and three offers, the third turn finds a size of 2 below 3 and adds one. The page is
        // spawned without the disposer, unlike the pooled tiles above, and stays in the caller's
        // list for a later call to use again.
        if (packages.size() < index + 1)
            packages.push_back(&_progressionShopPackageViewPool.Spawn(&carouselView.Content()));
        // Made anew on each call, also for pages that were already in the list, since the
        // presenter is bound to this call's disposer.
        _progressionShopPackagePresenterFactory.Create(*model, *packages[index], carouselView, disposer);
        ++index;
    }
}

} // namespace brackwold
