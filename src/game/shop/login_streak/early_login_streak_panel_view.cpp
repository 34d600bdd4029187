/*
 * Paints the early streak's reward tiles: whether each is claimed or claimable, and how many of
 * them show.
 */
#include "game/shop/login_streak/early_login_streak_panel_view.h"

namespace brackwold {

void EarlyLoginStreakItemView::SetClaimed(bool claimed, bool isHero) {
    _claimedCheckmark->SetActive(claimed);
    _background->SetSprite(claimed ? (isHero ? _heroClaimedSprite : _backgroundClaimed)
                                   : (isHero ? _heroUnclaimedSprite : _backgroundUnclaimed));
    _amountText->SetActive(!claimed && !isHero);
    // White replaces the claimed tint, so a tile can be painted as unclaimed again.
    _icon->SetColor(claimed ? _claimedColor : Color::White());
}

void EarlyLoginStreakItemView::SetClaimable(bool claimable) {
    _claimButton->SetInteractable(claimable);
    _claimText->SetActive(claimable);
    _claimHighlightImage->SetActive(claimable);
}

// With 7 tiles, a count of 5 hides the last two; a count above 7 shows them all.
void EarlyLoginStreakPanelView::ShowItems(std::size_t count) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i]->SetActive(i < count);
}

} // namespace brackwold
