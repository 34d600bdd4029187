#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

/// One reward of the early streak. A hero's tile shows the hero's picture in place of an icon and an amount.
class EarlyLoginStreakItemView final : public Component {
public:
    ReactiveButton& ClaimButton() const { return *_claimButton; }
    void SetClaimed(bool claimed, bool isHero);
    void SetDay(const std::string& text) { _dayText->SetText(text); }
    void SetAmount(const std::string& text) { _amountText->SetText(text); }
    void SetIcon(const SpriteRef& sprite) { _icon->SetSprite(sprite); }
    void SetClaimable(bool claimable);

private:
    Label* _dayText = nullptr;
    Label* _amountText = nullptr;
    Image* _icon = nullptr;
    Image* _background = nullptr;
    SpriteRef _backgroundUnclaimed, _backgroundClaimed, _heroClaimedSprite, _heroUnclaimedSprite;
    Color _claimedColor;
    Image* _claimedCheckmark = nullptr;
    ReactiveButton* _claimButton = nullptr;
    Label* _claimText = nullptr;
    Image* _claimHighlightImage = nullptr;

    COMPONENT(EarlyLoginStreakItemView, _dayText, _amountText, _icon, _background, _backgroundUnclaimed,
              _backgroundClaimed, _heroClaimedSprite, _heroUnclaimedSprite, _claimedColor, _claimedCheckmark,
              _claimButton, _claimText, _claimHighlightImage);
};

/// The early streak's panel: a line on what is left, and a tile for each reward.
class EarlyLoginStreakPanelView final : public PanelView {
public:
    void SetInfoText(const std::string& text) { _infoText->SetText(text); }
    /// The tiles are there from the start, one for each reward at most; those beyond the rewards are hidden.
    EarlyLoginStreakItemView& Item(std::size_t index) const { return *_items.at(index); }
    std::size_t Capacity() const { return _items.size(); }
    void ShowItems(std::size_t count) const;

private:
    Label* _infoText = nullptr;
    std::vector<EarlyLoginStreakItemView*> _items;

    COMPONENT(EarlyLoginStreakPanelView, _infoText, _items);
};

} // namespace brackwold
