#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/page_scroller.h"
#include "game/shop/panel/shop_category_view.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"

#include <vector>

namespace brackwold {

/// One page of the progression offers' carousel.
class ProgressionShopPackageView final : public Component {
public:
    void Price(const std::string& price) { _price->SetText(price); }
    void Name(const std::string& name) { _name->SetText(name); }
    void Illustration(const SpriteRef& sprite) { _illustration->SetSprite(sprite); }
    void Show(bool show) { SetActive(show); }
    void OfferValue(int value);
    ReactiveButton& PurchaseButton() const { return *_purchaseButton; }
    const std::vector<ShopIapPackagePayoutItemView*>& ShopIapPackagePayoutItemViews() const { return _contents; }

private:
    Node* _valueGroup = nullptr;
    Label* _valueText = nullptr;
    Image* _illustration = nullptr;
    Label* _price = nullptr;
    Label* _name = nullptr;
    ReactiveButton* _purchaseButton = nullptr;
    std::vector<ShopIapPackagePayoutItemView*> _contents;

    COMPONENT(ProgressionShopPackageView, _valueGroup, _valueText, _illustration, _price, _name, _purchaseButton,
              _contents);
};

/// The progression offers, a page each, with a dot for every page and arrows while there is more than one.
class ShopProgressionOfferCarouselView final : public ShopCategoryView {
public:
    /// Call after pages came or went.
    void UpdateContent();
    /// The index is not used: every snap shows the same dots.
    void OnSnap(int index);
    PageScroller& ScrollSnap() const { return *_scrollSnap; }

    /// Its pages say when it shows.
    void CheckVisibility() override {}

protected:
    void Awake() override;

private:
    PageScroller* _scrollSnap = nullptr;
    Node* _bubbleRoot = nullptr;
    IfPresent<ReactiveButton> _previousButton;
    IfPresent<ReactiveButton> _nextButton;

    COMPONENT(ShopProgressionOfferCarouselView, _scrollSnap, _bubbleRoot, _previousButton, _nextButton);
};

} // namespace brackwold
