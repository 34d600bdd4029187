#pragma once

#include "base/math/color.h"
#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/render/sprite_ref.h"
#include "engine/text/label.h"
#include "game/economy/item_dto.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/shop/merchant/merchant_offer_type.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/speech_bubble.h"

#include <vector>

namespace brackwold {

class GenericRewardBuilder;
class HudResourcesView;
class ItemCatalog;
struct MerchantConfig;

/// One tile of a set: up to three payout items, the offer's value, and the price; once bought, a check mark. The free
/// reward's tile holds one too.
class MerchantIapPackageView final : public Component {
public:
    static constexpr std::size_t MaxItems = 3;

    void SetupView(MerchantOfferType offerType, bool isBought, bool isAd);
    /// Throws for more than three items. Slots beyond the items are hidden.
    void SetupViewPayout(const ItemList& itemDtos);
    void SetOfferValue(int offerValue);
    bool Visible() const { return GetNode().IsActiveSelf(); }
    void SetVisible(bool visible) { SetActive(visible); }
    ReactiveButton& BuyButton() const { return *_buyButton; }

private:
    const ItemCatalog& _catalog = Inject();
    const GenericRewardBuilder& _rewards = Inject();

    Image* _bgImage = nullptr;
    ReactiveButton* _buyButton = nullptr;
    /// The ground of an unbought tile, by set: daily, weekly, monthly.
    std::vector<SpriteRef> _bgMapping;
    /// Icon, amount and tooltip of up to three payout items.
    std::vector<RewardItemView*> _items;
    SpriteRef _adSprite;
    SpriteRef _boughtSprite;
    Node* _label = nullptr;
    Label* _labelText = nullptr;
    Node* _checkMark = nullptr;

    COMPONENT(MerchantIapPackageView, _bgImage, _buyButton, _bgMapping, _items, _adSprite, _boughtSprite, _label,
              _labelText, _checkMark);
};

/// The set's free reward: the payout, and the ad button that takes it while it is available.
class MerchantAdPackageView final : public Component {
public:
    AdReactiveButton& AdButton() const { return *_adButton; }
    MerchantIapPackageView& PackageView() const { return *_packageView; }
    Node& GrpOffset() const { return *_grpOffset; }
    Node& Notification() const { return *_notification; }

private:
    AdReactiveButton* _adButton = nullptr;
    MerchantIapPackageView* _packageView = nullptr;
    Node* _grpOffset = nullptr;
    Node* _notification = nullptr;

    COMPONENT(MerchantAdPackageView, _adButton, _packageView, _grpOffset, _notification);
};

/// One loyalty bonus: its reward, the level that unlocks it, a claim while it can be claimed (and it jumps), a tick
/// and half its opacity once claimed, and a tooltip that names the reward.
class MerchantLoyaltyRewardView final : public Component {
public:
    void SetIcon(const SpriteRef& icon) { _icon->SetSprite(icon); }
    void SetDescriptionText(const std::string& text) { _descriptionText->SetText(text); }
    void SetLoyaltyLevel(int level) { _loyaltyLevelText->SetText(Formatter::Amount(level)); }
    void SetTooltip(const std::string& text) { _speechBubble->SetText(text); }
    bool IsClaimable() const { return _isClaimableValue; }
    bool IsClaimed() const { return _isClaimedValue; }
    void SetIsClaimable(bool claimable);
    void SetIsClaimed(bool claimed);
    /// While true the bonus jumps in a loop; false lets it land.
    void PlayJumpAnimation(bool shouldJump);
    ReactiveButton& Button() const { return *_button; }
    ReactiveButton& SpeechBubbleButton() const { return *_speechBubbleButton; }
    SpeechBubbleView& SpeechBubble() const { return *_speechBubble; }
    Widget& Rect() const { return *_root; }

private:
    void OnDestroy() override;

    const MerchantConfig& _config = Inject();

    Image* _icon = nullptr;
    Image* _bg = nullptr;
    Label* _descriptionText = nullptr;
    Label* _loyaltyLevelText = nullptr;
    Node* _checkmark = nullptr;
    Node* _isClaimable = nullptr;
    Widget* _root = nullptr;
    Widget* _opacityGroup = nullptr;
    ReactiveButton* _button = nullptr;
    ReactiveButton* _speechBubbleButton = nullptr;
    SpeechBubbleView* _speechBubble = nullptr;
    SpriteRef _activeSprite;
    SpriteRef _inactiveSprite;
    Tween _jumpSequence;
    bool _isClaimableValue = false;
    bool _isClaimedValue = false;

    COMPONENT(MerchantLoyaltyRewardView, _icon, _bg, _descriptionText, _loyaltyLevelText, _checkmark, _isClaimable,
              _root, _opacityGroup, _button, _speechBubbleButton, _speechBubble, _activeSprite, _inactiveSprite);
};

/// The loyalty track: the level, a slider over the bonuses, and the bonuses in a row that scrolls sideways.
class MerchantLoyaltyView final : public Component {
public:
    void SetLoyaltyText(int level) { _loyaltyText->SetText(Formatter::Amount(level)); }
    Node& LoyaltyRewardContainer() const { return *_loyaltyRewardContainer; }
    Slider& LoyaltySlider() const { return *_loyaltySlider; }
    ScrollView& ScrollRect() const { return *_scrollRect; }
    SpeechBubbleGroup& BubbleGroup() const { return *_bubbleGroup; }

private:
    Label* _loyaltyText = nullptr;
    Node* _loyaltyRewardContainer = nullptr;
    Slider* _loyaltySlider = nullptr;
    ScrollView* _scrollRect = nullptr;
    SpeechBubbleGroup* _bubbleGroup = nullptr;

    COMPONENT(MerchantLoyaltyView, _loyaltyText, _loyaltyRewardContainer, _loyaltySlider, _scrollRect, _bubbleGroup);
};

/// The merchant: a tab for each set, the set's restock countdown, its free reward and offers, and the loyalty track.
class MerchantPanelView final : public PanelView {
public:
    void SetHeaderText1(const std::string& text) { _headerText1->SetText(text); }
    void SetHeaderText2(const std::string& text) { _headerText2->SetText(text); }
    void SetHeaderText3(const std::string& text) { _headerText3->SetText(text); }
    void SetBackground(MerchantOfferType offerType);
    void HidePackages();
    void SetLeftNotificationVisible(bool visible) { _leftNotification->SetActive(visible); }
    void SetCenterNotificationVisible(bool visible) { _centerNotification->SetActive(visible); }
    void SetRightNotificationVisible(bool visible) { _rightNotification->SetActive(visible); }

    HudResourcesView& ResourcesView() const { return *_resourcesView; }
    ReactiveButton& LeftButton() const { return *_leftButton; }
    ReactiveButton& CenterButton() const { return *_centerButton; }
    ReactiveButton& RightButton() const { return *_rightButton; }
    ReactiveButton& LoyaltyInfoButton() const { return *_loyaltyInfoButton; }
    const std::vector<MerchantIapPackageView*>& MerchantIapPackageViews() const { return _merchantIapPackageViews; }
    MerchantAdPackageView& AdPackageView() const { return *_adPackageView; }
    MerchantLoyaltyView& LoyaltyView() const { return *_loyaltyView; }

private:
    HudResourcesView* _resourcesView = nullptr;
    Widget* _bgImage = nullptr;
    ReactiveButton* _leftButton = nullptr;
    ReactiveButton* _centerButton = nullptr;
    ReactiveButton* _rightButton = nullptr;
    ReactiveButton* _loyaltyInfoButton = nullptr;
    Label* _headerText1 = nullptr;
    Label* _headerText2 = nullptr;
    Label* _headerText3 = nullptr;
    MerchantAdPackageView* _adPackageView = nullptr;
    std::vector<MerchantIapPackageView*> _merchantIapPackageViews;
    MerchantLoyaltyView* _loyaltyView = nullptr;
    Node* _leftNotification = nullptr;
    Node* _centerNotification = nullptr;
    Node* _rightNotification = nullptr;
    /// The panel's ground, by set: daily, weekly, monthly. All the tiles fit, so there are no scroll hints.
    std::vector<Color> _backgrounds;

    COMPONENT(MerchantPanelView, _resourcesView, _bgImage, _leftButton, _centerButton, _rightButton, _loyaltyInfoButton,
              _headerText1, _headerText2, _headerText3, _adPackageView, _merchantIapPackageViews, _loyaltyView,
              _leftNotification, _centerNotification, _rightNotification, _backgrounds);
};

} // namespace brackwold
