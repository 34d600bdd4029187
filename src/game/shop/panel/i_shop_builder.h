#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/shop/shop_category_type.h"
#include "game/shop/shop_type.h"

#include <vector>

namespace brackwold {

class HeroIgpPackageView;
class IDisposer;
class JewelIgpPackageView;
class Node;
class ProgressionShopPackageView;
class ShopCategoryView;
class ShopDailyRewardsView;
class ShopGemIapPackageView;
class ShopIgpPackageView;
class ShopProgressionOfferCarouselView;
class ShopRotatingHeroShardsOfferView;
class ShopSimpleIapPackageView;
class TimerView;
class Widget;

/// Puts the shop's models on tiles: the fixed tiles in the order of their models, and tiles made in their section for
/// the offers without fixed ones. It decides nothing else: every tile shows or hides itself. Each call makes presenters
/// that last as long as the disposer that it was given.
class IShopBuilder {
public:
    using Sections = OrderedDictionary<ShopCategoryType, ShopCategoryView*>;

    virtual ~IShopBuilder() = default;

    virtual void InitializeRotatingHeroShardsOffer(const std::vector<ShopRotatingHeroShardsOfferView*>& views,
                                                   IDisposer& disposer) = 0;
    virtual void InitializeGemPackages(const std::vector<ShopGemIapPackageView*>& views, IDisposer& disposer) = 0;
    /// Each tile must carry a chest's tile view; one without a chest is hidden.
    virtual void InitializeEquipmentChestsPackages(const std::vector<Widget*>& views, IDisposer& disposer) = 0;
    virtual void InitializeJewelChestPackages(const std::vector<Widget*>& views, IDisposer& disposer) = 0;
    virtual void InitializeNoAdsOffer(ShopSimpleIapPackageView& view, IDisposer& disposer) = 0;
    /// The forge's offers share one tile in the special section, which shows the day's.
    virtual void InitializeWeaponSmithTokenPackages(const Sections& parents, IDisposer& disposer) = 0;
    /// Their tiles follow those made before in their sections.
    virtual void InitializeOtherOffers(const Sections& parents, IDisposer& disposer) = 0;
    virtual void InitializeFullSetPackage(Node& parent, IDisposer& disposer) = 0;
    virtual void InitializeDailyFreeRewards(ShopDailyRewardsView& view, IDisposer& disposer) = 0;
    virtual void InitializeCoinPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                        IDisposer& disposer) = 0;
    virtual void InitializeOrbPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                       IDisposer& disposer) = 0;
    virtual void InitializeScrollsPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                           IDisposer& disposer) = 0;
    /// Dust, jewels, heroes and potions are the guild shop's and the inventory's alone: the regular shop throws
    /// std::logic_error and builds nothing.
    virtual void InitializeDustPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                        IDisposer& disposer) = 0;
    virtual void InitializeJewelPackages(const std::vector<JewelIgpPackageView*>& views, ShopType shopType,
                                         IDisposer& disposer) = 0;
    virtual void InitializeHeroPackages(const std::vector<HeroIgpPackageView*>& views, ShopType shopType,
                                        IDisposer& disposer) = 0;
    virtual void InitializePotionPackages(const std::vector<ShopIgpPackageView*>& views, ShopType shopType,
                                          IDisposer& disposer) = 0;
    virtual void InitializeScrollResetTimer(TimerView& scrollResetTimerView, IDisposer& disposer) = 0;
    /// Makes pages where the list has too few; the list keeps them.
    virtual void InitializeProgressionPackages(std::vector<ProgressionShopPackageView*>& packages,
                                               ShopProgressionOfferCarouselView& carouselView, IDisposer& disposer) = 0;
};

} // namespace brackwold
