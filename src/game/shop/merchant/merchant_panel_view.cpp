#include "game/shop/merchant/merchant_panel_view.h"

#include "game/economy/item_catalog.h"
#include "game/shop/merchant/jump_tween_builder.h"
#include "game/shop/merchant/merchant_config.h"
#include "game/shop/panel/tiles/generic_reward_builder.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"

#include <stdexcept>

namespace brackwold {

namespace {

template <class T>
const T& BySet(const std::vector<T>& list, MerchantOfferType offerType) {
    return list.at(static_cast<std::size_t>(offerType));
}

} // namespace

// A bought deal shows its tick where its price was, as the free reward shows its tick where its ad button was: an
// empty grey button under the tick looked like one still to press.
void MerchantIapPackageView::SetupView(MerchantOfferType offerType, bool isBought, bool isAd) {
    _checkMark->SetActive(isBought);
    _buyButton->SetInteractable(!isBought);
    _buyButton->SetTextColor(isBought ? Color{0, 0, 0, 0} : Color::White());
    if (!isAd)
        _buyButton->SetActive(!isBought);
    if (isBought)
        _bgImage->SetSprite(_boughtSprite);
    else if (isAd)
        _bgImage->SetSprite(_adSprite);
    else
        _bgImage->SetSprite(BySet(_bgMapping, offerType));
}

void MerchantIapPackageView::SetupViewPayout(const ItemList& itemDtos) {
    if (itemDtos.size() > MaxItems)
        throw std::runtime_error("MerchantIapPackageView can only display 3 items");
    for (std::size_t index = 0; index < _items.size(); ++index) {
        // A slot that the offer does not fill must not keep what the previous set showed there.
        RewardItemView& slot = *_items[index];
        slot.SetVisible(index < itemDtos.size());
        if (index >= itemDtos.size())
            continue;
        const ItemDto& item = itemDtos[index];
        const RewardLine line = _rewards.GetIconAndDescription(item, Colors::EquipmentFilterColor);
        slot.SetIcon(line.Icon);
        slot.SetTooltip(line.Text);
        const bool coins = _catalog.GetItem(item.Id).Item.Is(CurrencyType::Coins);
        slot.SetTitle(coins        ? Formatter::Minified(static_cast<double>(item.Amount))
                      : index == 0 ? Formatter::Amount(static_cast<double>(item.Amount))
                                   : Formatter::XAmount(item.Amount));
    }
}

void MerchantIapPackageView::SetOfferValue(int offerValue) {
    _label->SetActive(offerValue > 1);
    _labelText->SetText(Formatter::OfferValueSameLine(offerValue));
}

void MerchantLoyaltyRewardView::SetIsClaimed(bool claimed) {
    _isClaimedValue = claimed;
    _bg->SetSprite(claimed ? _inactiveSprite : _activeSprite);
    _opacityGroup->SetAlpha(claimed ? 0.5f : 1);
    _checkmark->SetActive(claimed);
    _button->SetInteractable(!claimed);
    if (claimed)
        SetIsClaimable(false);
}

void MerchantLoyaltyRewardView::SetIsClaimable(bool claimable) {
    _isClaimableValue = claimable;
    _isClaimable->SetActive(claimable);
    PlayJumpAnimation(claimable);
    // The tooltip's button lies over the claim's: a claimable bonus claims on a tap instead of naming itself.
    _speechBubbleButton->SetActive(!claimable);
}

void MerchantLoyaltyRewardView::PlayJumpAnimation(bool shouldJump) {
    if (!shouldJump) {
        if (_jumpSequence) {
            _jumpSequence.Complete();
            _jumpSequence.Kill();
        }
        return;
    }
    if (_jumpSequence && _jumpSequence.IsPlaying())
        return;
    _jumpSequence = JumpTweenBuilder::CreateJumpTween(*_root, _config.JumpHeight, _config.JumpDuration,
                                                      _config.NumberOfBounces, _config.FinalDuration);
}

void MerchantLoyaltyRewardView::OnDestroy() {
    _jumpSequence.Kill();
}

void MerchantPanelView::SetBackground(MerchantOfferType offerType) {
    _bgImage->SetColor(BySet(_backgrounds, offerType));
}

void MerchantPanelView::HidePackages() {
    for (MerchantIapPackageView* tile : _merchantIapPackageViews)
        tile->SetVisible(false);
}

} // namespace brackwold
