/*
 * Declares the class that fills the shop section by section. Each Initialize call gets either
 * views that already exist or parent nodes to put tiles under, together with the disposer for what
 * that call sets up. The injected pools and factories supply tiles and presenters, while the
 * injected models supply what is on offer. Calls that take a ShopType serve both the regular and
 * the guild shop, and the private lookups turn that value into the model to read. The view pools
 * are bound in InstallShopPanel.
 */
#pragma once

#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"
#include "game/app/logging/i_logger.h"
#include "game/shop/catalogue/iap_type.h"
#include "game/shop/panel/i_shop_builder.h"
#include "game/shop/panel/tiles/shop_equipment_iap_package_view.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_view.h"
#include "game/shop/panel/tiles/shop_jewel_set_bundle_iap_package_view.h"

namespace brackwold {

// The header uses these types only through references, pointers and template arguments, so a
// declaration is enough. Code that calls their members needs the full headers.
class IADFreeDailyRewardsModel;
class IGuildShopModel;
class IIgpShopModel;
class INoAdsModel;
class IShopChestTileFactory;
class IShopIapPackagePresenterFactory;
class IShopModel;
class ItemCatalog;
class ShopGenericIapPackageView;
class WeaponSmithTokenOfferBundleIapPackageView;
class ADFreeDailyRewardsPresenter;
class ProgressionShopPackagePresenter;
class ScrollResetTimerPresenter;
class ShopRotatingHeroShardsOfferPresenter;
class IIapPackageModel;
class IRotatingHeroShardsOfferModel;

/// The shop's builder, for the regular shop and for the guild shop's packages.
class ShopBuilder final : public IShopBuilder {
public:
    // The factory for this offer takes one model and one view at a time, so a list of three views
    // needs three presenters.
    void InitializeRotatingHeroShardsOffer(const std::vector<ShopRotatingHeroShardsOfferView*>& views,
                                           IDisposer& disposer) override;
    void InitializeGemPackages(const std::vector<ShopGemIapPackageView*>& views, IDisposer& disposer) override;
    void InitializeEquipmentChestsPackages(const std::vector<Widget*>& views, IDisposer& disposer) override;
    void InitializeJewelChestPackages(const std::vector<Widget*>& views, IDisposer& disposer) override;
    void InitializeNoAdsOffer(ShopSimpleIapPackageView& view, IDisposer& disposer) override;
    // Takes parents instead of ready views, because the number of tiles depends on the offers; the
    // tiles have a view pool of their own below.
    void InitializeWeaponSmithTokenPackages(const Sections& parents, IDisposer& disposer) override;
    void InitializeOtherOffers(const Sections& parents, IDisposer& disposer) override;
    void InitializeFullSetPackage(Node& parent, IDisposer& disposer) override;
    void InitializeDailyFreeRewards(ShopDailyRewardsView& view, IDisposer& disposer) override;
    // The shop type travels with the call because the same view type serves both shops, and
    // GetIgpShopModel needs it to choose the model.
    void InitializeCoinPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                IDisposer& disposer) override;
    void InitializeOrbPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                               IDisposer& disposer) override;
    void InitializeScrollsPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                   IDisposer& disposer) override;
    void InitializeDustPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                IDisposer& disposer) override;
    void InitializeJewelPackages(const std::vector<JewelIgpPackageView*>& views, ShopType shopType,
                                 IDisposer& disposer) override;
    void InitializeHeroPackages(const std::vector<HeroIgpPackageView*>& views, ShopType shopType,
                                IDisposer& disposer) override;
    void InitializePotionPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                  IDisposer& disposer) override;
    void InitializeScrollResetTimer(TimerView& scrollResetTimerView, IDisposer& disposer) override;
    // Unlike the other view lists, this one is a non-const reference, so a caller must expect its
    // own vector to be changed. The carousel is a single view shared by all the pages.
    void InitializeProgressionPackages(std::vector<ProgressionShopPackageView*>& packages,
                                       ShopProgressionOfferCarouselView& carouselView, IDisposer& disposer) override;

private:
    // Returns a reference, not a copy. The list itself is read-only to the caller, but the
    // packages it points to are not.
    const std::vector<IIapPackageModel*>& OffersOf(IapType type) const;
    /// The guild shop's packages come from a model of their own.
    const IIgpShopModel& GetIgpShopModel(ShopType shopType) const;
    /// The guild shop's own lists, which the regular shop does not sell.
    const IGuildShopModel& GuildShopOnly(ShopType shopType, std::string_view what) const;
    bool PaysEquipment(const IIapPackageModel& model) const;

    // Pools are told apart by view type alone, so a new kind of pooled tile needs both a field
    // here and a BindViewPool call in the installer.
    IViewPool<ShopGenericIapPackageView>& _genericPackageViewPool = Inject();
    IViewPool<ShopEquipmentIapPackageView>& _equipmentPackageViewPool = Inject();
    IViewPool<ShopFullSetBundleIapPackageView>& _fullSetPackageViewPool = Inject();
    IViewPool<ShopJewelSetBundleIapPackageView>& _jewelSetPackageViewPool = Inject();
    IViewPool<WeaponSmithTokenOfferBundleIapPackageView>& _weaponSmithTokenOfferViewPool = Inject();
    IViewPool<ProgressionShopPackageView>& _progressionShopPackageViewPool = Inject();
    IShopIapPackagePresenterFactory& _iapPackagePresenterFactory = Inject();
    IShopChestTileFactory& _chestTiles = Inject();
    // In these factory types the first argument is the presenter made, and the rest are what the
    // caller passes, in that order. The presenter comes back by reference, so the builder does not
    // own it.
    IFactory<ADFreeDailyRewardsPresenter&, ShopDailyRewardsView&, IDisposer&>& _dailyRewardsPresenterFactory = Inject();
    IFactory<ProgressionShopPackagePresenter&, IIapPackageModel&, ProgressionShopPackageView&,
             ShopProgressionOfferCarouselView&, IDisposer&>& _progressionShopPackagePresenterFactory = Inject();
    IFactory<ScrollResetTimerPresenter&, TimerView&, IDisposer&>& _scrollResetTimerPresenterFactory = Inject();
    IFactory<ShopRotatingHeroShardsOfferPresenter&, IRotatingHeroShardsOfferModel&, ShopRotatingHeroShardsOfferView&,
             IDisposer&>& _shopRotatingHeroShardsOfferFactory = Inject();
    INoAdsModel& _noAdsModel = Inject();
    IADFreeDailyRewardsModel& _dailyRewardsModel = Inject();
    IShopModel& _model = Inject();
    IIgpShopModel& _igpModel = Inject();
    // Held as const, as is the item catalogue: the builder can read from them but cannot call
    // anything that changes them.
    const IGuildShopModel& _guildShop = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    ILogger& _logger = Inject();
};

} // namespace brackwold
