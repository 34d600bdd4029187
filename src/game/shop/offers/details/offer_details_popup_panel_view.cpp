/*
 * Pushes a theme and an offer's data into the widgets of the details popup and its talent, jewel
 * and piggy bank tiles. ApplyTheme restyles the popup in one pass and remembers the theme for
 * later questions about the content type. The value badge and the two picture setters work apart
 * from it: the theme moves the offer's picture but leaves its sprite and visibility alone, so
 * those calls may come before or after it.
 */
#include "game/shop/offers/details/offer_details_popup_panel_view.h"

#include "base/text/decoration.h"
#include "engine/canvas/solid.h"
#include "game/shop/panel/tiles/shop_generic_iap_package_view.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/formatter.h"
#include "game/ui/format/label_formatter.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

void OfferTalentTileView::Show(const SpriteRef& icon, const std::string& name, Color rarity, int levels) {
    _frame->SetColor(rarity);
    _icon->SetSprite(icon);
    _typeText->SetText(name);
    _levelText->SetText(Formatter::PlusAmount(levels));
}

void OfferJewelTileView::Show(const SpriteRef& icon, int level) {
    _icon->SetSprite(icon);
    _levelText->SetText(Formatter::LevelX(level));
}

void PiggyBankOfferDetailsView::SetProgress(float current, float max) {
    // A max of zero or less gives an empty bar instead of a division by zero. 30 of 120 fills a
    // quarter; 150 of 120 stops at a full bar, while the progress text still shows the unclamped
    // amount.
    _slider->SetFraction(max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f);
    _progressText->SetText(Formatter::Amount(current));
    _maxText->SetText(Colorize(Formatter::MaxValue(Formatter::Amount(max)),
                               current < max ? Colors::RedText : Colors::FulfilledColor));
}

void OfferDetailsPopupPanelView::ApplyTheme(const OfferDetailsThemeConfig& theme) {
    _offerTitle->SetColor(theme.TitleColor);
    _alternateContentBg->SetColor(theme.AlternateBgColor);
    _offerImage->SetOffset({0, theme.OfferImageVerticalOffset});
    _raycastBlockerImage->SetColor(theme.RaycastBlockerColor);
    // Opening stacks the popup above what is open, from this order.
    SetSortingOrder(theme.CanvasSortingOrder);
    // Body and frame share one sprite, so the frame can stand in for the body without a change of
    // shape. Which of them is seen is settled below, by the frame's active state and the body's
    // alpha.
    _backgroundBottom->SetSprite(theme.Background);
    _colorizedBackgroundFrame->SetSprite(theme.Background);
    _header->SetSprite(theme.Header);
    // A theme with a top picture replaces the sprite given to SetBackgroundTop, so an offer's own
    // picture has to be set after the theme.
    _backgroundTop->SetActive(theme.HasBackgroundTop);
    if (theme.HasBackgroundTop)
        _backgroundTop->SetSprite(theme.BackgroundTop);
    _particlesFx->SetActive(theme.ShowParticles);
    _infoButton->SetActive(theme.ShowInfoButton);
    // Only the top inset comes from the theme; the others are read back and written unchanged.
    Insets padding = _layoutGroup->Padding();
    padding.Top = static_cast<float>(theme.PaddingTop);
    _layoutGroup->SetPadding(padding);
    // A reward group is drawn as the list of rewards: both name what the offer grants, line by line.
    _verticalRewardView->SetVisible(theme.ContentType == OfferDetailsContentType::VerticalRewardList ||
                                    theme.ContentType == OfferDetailsContentType::RewardGroup);
    _alternateContentBg->SetActive(theme.ContentType == OfferDetailsContentType::TextBox);
    _backgroundBottomGradient->SetActive(theme.BackgroundHasGradient);
    _colorizedBackgroundFrame->SetActive(theme.UseColorizedBackgroundFrame);
    // The body's own drawing gives way to the frame; what it holds stays.
    _backgroundBottom->SetColor(theme.UseColorizedBackgroundFrame ? Color{1, 1, 1, 0} : Color{1, 1, 1, 1});
    _offerTitle->SetHeight(theme.TitleTextHeight);
    if (theme.BackgroundHasGradient) {
        _backgroundBottomGradient->SetColor(theme.BackgroundGradient.From);
        _backgroundBottomGradient->SetGradient(theme.BackgroundGradient.To, theme.BackgroundGradient.Kind);
    }
    // Kept as a pointer, not a copy: ContentType() reads through it, so the config must stay alive
    // and in place for as long as the view may be asked.
    _theme = &theme;
}

void OfferDetailsPopupPanelView::SetOfferValue(int value) {
    _offerValue->SetActive(value > 1);
    _valueText->SetText(Formatter::OfferValue(value));
}

void OfferDetailsPopupPanelView::SetOfferBackgroundImage(const SpriteRef& sprite) {
    // An empty sprite only switches the node off; the previous picture stays assigned, unseen,
    // until the next one replaces it.
    _offerImageBackground->SetActive(static_cast<bool>(sprite));
    if (sprite)
        _offerImageBackground->SetSprite(sprite);
}

void OfferDetailsPopupPanelView::SetOfferImage(const SpriteRef& sprite) {
    _offerImage->SetActive(static_cast<bool>(sprite));
    if (sprite)
        _offerImage->SetSprite(sprite);
}

} // namespace brackwold
