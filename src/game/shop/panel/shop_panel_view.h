/*
 * Gives the presenter typed access to the parts of the shop's template and a few switches for its
 * text, tutorial mark and scrolling. The template's references are listed in COMPONENT; the lookup
 * by category is derived from the section list in Awake. The presenter reads the tiles through the
 * accessors and passes them to the builder, while the progression pages travel the other way, from
 * the builder into a public list.
 */
#pragma once

#include "base/collections/ordered_dictionary.h"
#include "engine/canvas/scroll_view.h"
#include "game/shop/daily_rewards/shop_daily_rewards_view.h"
#include "game/shop/panel/shop_category_view.h"
#include "game/shop/panel/tiles/progression_shop_package_view.h"
#include "game/shop/panel/tiles/shop_gem_iap_package_view.h"
#include "game/shop/panel/tiles/shop_igp_package_view.h"
#include "game/shop/panel/tiles/shop_rotating_hero_shards_offer_view.h"
#include "game/shop/panel/timer_view.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

class HudResourcesView;

/// The whole shop, one scroll of sections in the order in which the template lists them. Tiles that the template
/// holds are filled in order; offers without fixed tiles get tiles made in their section.
class ShopPanelView final : public PanelView {
public:
    ScrollView& Scroll() const { return *_scrollRect; }
    Node& Content() const { return *_content; }
    HudResourcesView& Resources() const { return *_hudResourcesView; }
    const std::vector<Widget*>& EquipmentChestsPackages() const { return _equipmentChestsPackages; }
    const std::vector<Widget*>& JewelChestPackages() const { return _jewelChestPackages; }
    const std::vector<ShopGemIapPackageView*>& GemPackages() const { return _gemPackages; }
    const std::vector<ShopIgpPackageView*>& CoinPackages() const { return _coinPackages; }
    const std::vector<ShopIgpPackageView*>& OrbPackages() const { return _orbPackages; }
    const std::vector<ShopIgpPackageView*>& ScrollsPackages() const { return _scrollsPackages; }
    /// In display order.
    const std::vector<ShopCategoryView*>& ShopCategoryViewList() const { return _shopCategoryViews; }
    // Empty until Awake has run. A category that the template leaves out has no entry, so callers
    // must check what Find returns.
    const OrderedDictionary<ShopCategoryType, ShopCategoryView*>& ShopCategoryViews() const {
        return _shopCategoryViewsDictionary;
    }
    ShopSimpleIapPackageView& NoAdsPackageView() const { return *_noAdsPackageView; }
    ShopDailyRewardsView& DailyRewardsView() const { return *_shopDailyRewardsView; }
    ShopProgressionOfferCarouselView& ProgressionOfferCarouselView() const {
        return *_shopProgressionOfferCarouselView;
    }
    const std::vector<ShopRotatingHeroShardsOfferView*>& RotatingHeroShardsOfferViews() const {
        return _shopRotatingHeroShardsOfferViews;
    }
    TimerView& ScrollResetTimerView() const { return *_scrollResetTimerView; }
    /// An empty line is hidden, so that it leaves no gap between the coin and orb rows.
    void CoinBonusText(const std::string& text) {
        _coinBonusText->SetText(text);
        _coinBonusText->SetActive(!text.empty());
    }
    void TutorialVisible(bool visible) { _tutorialRoot->SetActive(visible); }
    // Switches only the player's scrolling setting; the presenter calls it at the end of an
    // opening and again for the chest lesson.
    void ScrollingEnabled(bool enabled) { _scrollRect->SetScrollable(enabled); }

    /// Starts empty; the builder adds the pages that it makes.
    std::vector<ProgressionShopPackageView*> ProgressionOfferPackages;

protected:
    // Runs the base class first, then fills the lookup, and throws when two sections share a
    // category.
    void Awake() override;

private:
    /// A section whose last tile hid itself goes within the frame.
    void Update() override;

    // The accessors dereference these pointers without a check, so the template must assign them
    // before the presenter uses the view.
    ScrollView* _scrollRect = nullptr;
    Node* _content = nullptr;
    HudResourcesView* _hudResourcesView = nullptr;
    // Order carries meaning here: the presenter sends silver keys to the first tile and golden
    // keys to the second.
    std::vector<Widget*> _equipmentChestsPackages;
    std::vector<Widget*> _jewelChestPackages;
    std::vector<ShopGemIapPackageView*> _gemPackages;
    std::vector<ShopIgpPackageView*> _coinPackages;
    std::vector<ShopIgpPackageView*> _orbPackages;
    std::vector<ShopIgpPackageView*> _scrollsPackages;
    // Decides the display order and is the source of the lookup below; each category may occur
    // once.
    std::vector<ShopCategoryView*> _shopCategoryViews;
    ShopSimpleIapPackageView* _noAdsPackageView = nullptr;
    ShopDailyRewardsView* _shopDailyRewardsView = nullptr;
    ShopProgressionOfferCarouselView* _shopProgressionOfferCarouselView = nullptr;
    std::vector<ShopRotatingHeroShardsOfferView*> _shopRotatingHeroShardsOfferViews;
    TimerView* _scrollResetTimerView = nullptr;
    Label* _coinBonusText = nullptr;
    Node* _tutorialRoot = nullptr;
    // Derived from _shopCategoryViews, so it is not among the component's fields. A section added
    // to the list after Awake would not be found here.
    OrderedDictionary<ShopCategoryType, ShopCategoryView*> _shopCategoryViewsDictionary;

    // Names the fields that come from the template. A new template reference belongs in this list
    // as well as above; ProgressionOfferPackages stays out because it is filled at run time.
    COMPONENT(ShopPanelView, _scrollRect, _content, _hudResourcesView, _equipmentChestsPackages, _jewelChestPackages,
              _gemPackages, _coinPackages, _orbPackages, _scrollsPackages, _shopCategoryViews, _noAdsPackageView,
              _shopDailyRewardsView, _shopProgressionOfferCarouselView, _shopRotatingHeroShardsOfferViews,
              _scrollResetTimerView, _coinBonusText, _tutorialRoot);
};

} // namespace brackwold
