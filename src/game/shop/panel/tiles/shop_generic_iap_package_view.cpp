#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"

namespace brackwold {

void GenericRewardVerticalListView::DetachBase() {
    // The line to copy waits, hidden, in the list and goes with its tile. At the scene's root it would outlive the
    // tile, and the walk of every frame would pass over one such line for each offer.
    Node& base = _payoutItem->GetNode();
    base.SetParent(&GetNode());
    base.SetLocalScale(Vec2::One());
    base.SetActive(false);
    _baseDetached = true;
}

void GenericRewardVerticalListView::Clear() {
    if (!_baseDetached)
        DetachBase();
    _payoutItems.clear();
    _content->DestroyChildren();
}

ShopIapPackagePayoutItemView& GenericRewardVerticalListView::Add() {
    Node& line = _payoutItem->GetNode().Clone(_content);
    auto* view = line.Get<ShopIapPackagePayoutItemView>();
    _payoutItems.push_back(view);
    return *view;
}

void ShopGenericIapPackageView::FeatureSprite(const SpriteRef& sprite) {
    _featureGraphic->SetSprite(sprite);
    if (_featureGraphicNewLayout)
        _featureGraphicNewLayout->SetSprite(sprite);
}

void ShopGenericIapPackageView::IsNewArtLayout(bool isNew) {
    _featureGraphic->SetActive(!isNew);
    if (_featureGraphicNewLayout)
        _featureGraphicNewLayout->SetActive(isNew);
    if (_frameOverlay)
        _frameOverlay->SetActive(isNew);
}

} // namespace brackwold
