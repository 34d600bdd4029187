#pragma once

#include "base/math/color.h"
#include "base/time/time_span.h"
#include "engine/device/store_platform.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/item_dto.h"
#include "game/shop/catalogue/iap_type.h"
#include "game/shop/shop_category_type.h"

#include <string>
#include <vector>

namespace brackwold {

class IapUnlockConditionData;

/// One real-money offer of the catalogue, as everyone but the catalogue reads it.
class IIapDefinitionData {
public:
    virtual ~IIapDefinitionData() = default;

    /// Purchase records and conditions know the offer by this.
    virtual int Id() const = 0;
    /// The store knows it by this. Empty when the offer is not sold on this platform.
    virtual const std::string& StoreId() const = 0;
    /// Whether a timed offer may be bought again while it runs.
    virtual bool Repurchasable() const = 0;
    virtual const ItemList& Payouts() const = 0;
    virtual StoreProductKind ProductType() const = 0;
    virtual brackwold::IapType IapType() const = 0;
    virtual OfferBannerType BannerType() const = 0;
    /// Higher comes first.
    virtual int Priority() const = 0;
    virtual bool ShowPopupOnUnlock() const = 0;
    /// The price in whole euros.
    virtual int EurValue() const = 0;
    virtual bool ShowInRecurringPopup() const = 0;
    /// What the tile advertises, as a multiplier or as a percentage off.
    virtual int OfferValue() const = 0;
    virtual bool HasBubble() const = 0;
    virtual bool ShowPercentageOff() const = 0;
    virtual const SpriteRef& BubbleIcon() const = 0;
    virtual ShopCategoryType ShopLocation() const = 0;
    virtual const std::vector<IapUnlockConditionData>& UnlockConditions() const = 0;
    virtual bool HasDetailsPopup() const = 0;
    /// The name of the details theme that replaces the usual one, or empty.
    virtual const std::string& OverrideTheme() const = 0;
    virtual const SpriteRef& FeatureGraphic() const = 0;
    virtual const SpriteRef& PopupGraphic() const = 0;
    virtual std::string LocalizedDescription() const = 0;
    /// The offer has no tile of its own in the shop, though it may still be bought elsewhere.
    virtual bool HideInShop() const = 0;
    virtual bool IsTimeLimited() const = 0;
    virtual const ItemList& GuildPayouts() const = 0;
    virtual std::string LocalizedName() const = 0;
    virtual Color TintColor() const = 0;
    virtual bool FeatureGraphicIsNewArtLayout() const = 0;
    /// How long a timed offer runs once discovered.
    virtual TimeSpan Duration() const = 0;
    virtual bool HasFirstTimeBonus() const = 0;
    virtual const ItemList& FirstTimeBonus() const = 0;
};

} // namespace brackwold
