#pragma once

#include "engine/canvas/image.h"
#include "game/shop/panel/tiles/shop_simple_iap_package_view.h"

namespace brackwold {

/// The shards of the hero on offer today: a portrait, the shards and their amount, and the time the offer has left.
class ShopRotatingHeroShardsOfferView final : public ShopSimpleIapPackageView {
public:
    void HeroSpriteReference(const SpriteRef& portrait) { _heroImage->SetSprite(portrait); }
    void RewardText(const std::string& text) { _rewardText->SetText(text); }
    void BannerText(const std::string& text) { _bannerText->SetText(text); }

private:
    Image* _heroImage = nullptr;
    Label* _rewardText = nullptr;
    Label* _bannerText = nullptr;

    COMPONENT(ShopRotatingHeroShardsOfferView, _heroImage, _rewardText, _bannerText);
};

} // namespace brackwold
