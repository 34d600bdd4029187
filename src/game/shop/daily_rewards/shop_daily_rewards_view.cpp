/*
 * Draws the row of free rewards and the state of each tile. A tile's position in the view's own
 * list is fixed by its setup, while its index is its place in today's order, and the two may
 * differ. SetIndex must therefore have been called on the tiles before the row's SetState can
 * match them to the count of claims.
 */
#include "game/shop/daily_rewards/shop_daily_rewards_view.h"

#include "game/localisation/script_localization.h"
#include "game/ui/format/formatter.h"

#include <fmt/format.h>

namespace brackwold {

void DailyRewardsAdButton::Awake() {
    _infoButton->SetActive(false);
}

Widget& DailyRewardsAdButton::Frame() const {
    return *GetNode().Get<Widget>();
}

void DailyRewardsAdButton::SetIndex(int index) {
    _index = index;
    // Moves the node among its siblings too, so that the tiles stand in the order of the claims.
    GetNode().SetSiblingIndex(index);
}

void DailyRewardsAdButton::SetAmount(std::int64_t amount) {
    _amountText->SetText(Formatter::Currency(static_cast<double>(amount), _currencyType));
}

void DailyRewardsAdButton::SetNoAdsEnabled(bool noAds) {
    _adButton->SetText(noAds ? ScriptLocalization::claim() : ScriptLocalization::free());
}

// Locked covers a claimed reward as well as one that is not due yet, and only the icon passed in
// tells them apart.
void DailyRewardsAdButton::SetState(DailyRewardState state, const SpriteRef& iconState) {
    _iconState->SetSprite(iconState);
    switch (state) {
    case DailyRewardState::Locked:
        Frame().SetAlpha(0.4f);
        _adButton->SetInteractable(false);
        Frame().SetBlocks(false);
        _iconState->SetActive(true);
        _amountText->SetActive(false);
        return;
    case DailyRewardState::Unlocked:
        Frame().SetAlpha(1);
        _adButton->SetInteractable(true);
        Frame().SetBlocks(true);
        _iconState->SetActive(false);
        _amountText->SetActive(true);
        return;
    }
    throw std::out_of_range(fmt::format("dailyRewardState: {}", static_cast<int>(state)));
}

void ShopDailyRewardsView::SetState(bool canCollect, int collected) {
    for (int index = 0; index < static_cast<int>(_dailyRewardsAdButtons.size()); ++index) {
        const SpriteRef& icon = index < collected ? _collectedSprite : _lockedSprite;
        // Here the number is a position in the list, which reaches each info button once. The
        // inner loop reads the same number as a place in today's order.
        _dailyRewardsAdButtons[static_cast<std::size_t>(index)]->InfoButton().SetActive(false);
        for (DailyRewardsAdButton* button : _dailyRewardsAdButtons)
            if (button->Index() == index)
                button->SetState(
                    canCollect && index == collected ? DailyRewardState::Unlocked : DailyRewardState::Locked, icon);
    }
}

DailyRewardsAdButton& ShopDailyRewardsView::GetRewardViewOfType(CurrencyType currency) const {
    for (DailyRewardsAdButton* button : _dailyRewardsAdButtons)
        if (button->Currency() == currency)
            return *button;
    throw std::logic_error(fmt::format("The daily rewards have no button for {}", currency));
}

} // namespace brackwold
