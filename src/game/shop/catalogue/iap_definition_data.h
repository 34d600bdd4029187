#pragma once

#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/catalogue/iap_unlock_condition_data.h"

namespace brackwold {

enum class PlatformType;

/// A catalogue entry as it is authored, under config/shop/iap_catalogue. The catalogue gives each copy the store id
/// of the platform that it runs on.
class IapDefinitionData final : public IIapDefinitionData {
public:
    int Id() const override { return _id; }
    const std::string& StoreId() const override { return _storeId; }
    bool Repurchasable() const override { return _isRepurchasable; }
    const ItemList& Payouts() const override { return _payouts; }
    StoreProductKind ProductType() const override { return _productType; }
    brackwold::IapType IapType() const override { return _iapType; }
    OfferBannerType BannerType() const override { return _bannerType; }
    int Priority() const override { return _priority; }
    bool ShowPopupOnUnlock() const override { return _showPopupOnUnlock; }
    int EurValue() const override { return _eurValue; }
    bool ShowInRecurringPopup() const override { return _showInRecurringPopup; }
    int OfferValue() const override { return _offerValue; }
    bool HasBubble() const override;
    bool ShowPercentageOff() const override { return _showPercentageOff; }
    const SpriteRef& BubbleIcon() const override { return _bubbleIcon; }
    ShopCategoryType ShopLocation() const override { return _shopCategoryLocation; }
    const std::vector<IapUnlockConditionData>& UnlockConditions() const override { return _unlockConditions; }
    bool HasDetailsPopup() const override { return _hasDetailsPopup; }
    const std::string& OverrideTheme() const override { return _overrideTheme; }
    const SpriteRef& FeatureGraphic() const override { return _featureGraphic; }
    const SpriteRef& PopupGraphic() const override { return _popupGraphic; }
    std::string LocalizedDescription() const override;
    bool HideInShop() const override { return _hideInShop; }
    bool IsTimeLimited() const override { return _timeLimited && IapTypeExtensions::CanBeTimeLimited(_iapType); }
    const ItemList& GuildPayouts() const override { return _guildPayouts; }
    std::string LocalizedName() const override;
    Color TintColor() const override { return _tintColor; }
    bool FeatureGraphicIsNewArtLayout() const override { return _featureGraphicIsNewArtLayout; }
    TimeSpan Duration() const override { return TimeSpan::FromSeconds(_durationInSeconds); }
    bool HasFirstTimeBonus() const override { return _hasFirstTimeBonus && CanHaveFirstTimeBonus(); }
    const ItemList& FirstTimeBonus() const override { return _firstTimeBonus; }

    /// Whether the bubble carries a "new" mark until the offer is visited.
    bool ShowInitialBubbleNotification() const { return _showInitialBubbleNotification; }

    /// Only gem packages pay a bonus on the first purchase; on other kinds the authored bonus counts for nothing.
    bool CanHaveFirstTimeBonus() const { return _iapType == IapType::GemPackage; }

    /// What was authored, before the kind decides whether it counts: for the content check.
    bool AuthoredTimeLimited() const { return _timeLimited; }
    bool AuthoredFirstTimeBonus() const { return _hasFirstTimeBonus; }
    const std::string& IosStoreId() const { return _iosStoreId; }
    const std::string& AndroidStoreId() const { return _androidStoreId; }

    /// Picks the id that the store of that platform knows. A desktop takes the Android id, or else the other.
    void ResolveStoreId(PlatformType platform);
    /// Trims the store ids, which authors paste with stray blanks that no store would know.
    void Sanitize();
    /// The guild offer's team bonus names the offer that paid it: its amount becomes the entry's id.
    void SanitizePayout(int guildOfferTeamBonusId);

private:
    int _id = 0;
    std::string _iosStoreId;
    std::string _androidStoreId;
    StoreProductKind _productType{};
    brackwold::IapType _iapType{};
    bool _isRepurchasable = false;
    std::string _nameTerm;
    int _offerValue = 0;
    int _eurValue = 0;
    OfferBannerType _bannerType{};
    int _priority = 0;
    bool _hasFirstTimeBonus = false;
    ItemList _firstTimeBonus;
    bool _showPopupOnUnlock = false;
    bool _showInRecurringPopup = false;
    SpriteRef _featureGraphic;
    bool _featureGraphicIsNewArtLayout = false;
    Color _tintColor;
    bool _hasDetailsPopup = false;
    bool _hideInShop = false;
    std::string _offerDescriptionTerm;
    SpriteRef _popupGraphic;
    std::string _overrideTheme;
    bool _timeLimited = false;
    double _durationInSeconds = 0;
    bool _hasBubble = false;
    bool _showPercentageOff = false;
    SpriteRef _bubbleIcon;
    bool _showInitialBubbleNotification = false;
    ShopCategoryType _shopCategoryLocation{};
    ItemList _payouts;
    ItemList _guildPayouts;
    std::vector<IapUnlockConditionData> _unlockConditions;

    std::string _storeId;

public:
    RECORD(IapDefinitionData, _id, _iosStoreId, _androidStoreId, _productType, _iapType, _isRepurchasable, _nameTerm,
           _offerValue, _eurValue, _bannerType, _priority, _hasFirstTimeBonus, _firstTimeBonus, _showPopupOnUnlock,
           _showInRecurringPopup, _featureGraphic, _featureGraphicIsNewArtLayout, _tintColor, _hasDetailsPopup,
           _hideInShop, _offerDescriptionTerm, _popupGraphic, _overrideTheme, _timeLimited, _durationInSeconds,
           _hasBubble, _showPercentageOff, _bubbleIcon, _showInitialBubbleNotification, _shopCategoryLocation, _payouts,
           _guildPayouts, _unlockConditions);
};

} // namespace brackwold
