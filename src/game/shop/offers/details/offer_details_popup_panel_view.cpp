#include "game/shop/offers/details/offer_details_popup_panel_view.h"

#include "base/text/decoration.h"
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
    _levelText->SetText(fmt::format("+{}", levels));
}

void OfferJewelTileView::Show(const SpriteRef& icon, int level) {
    _icon->SetSprite(icon);
    _levelText->SetText(Formatter::LevelX(level));
}

void PiggyBankOfferDetailsView::SetProgress(float current, float max) {
    _slider->SetFraction(max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f);
    _progressText->SetText(fmt::format("{}", current));
    _maxText->SetText(Colorize(Formatter::MaxValue(fmt::format("{}", max)),
                               current < max ? Colors::RedText : Colors::FulfilledColor));
}

void OfferDetailsPopupPanelView::ApplyTheme(const OfferDetailsThemeConfig& theme) {
    _offerTitle->SetColor(theme.TitleColor);
    _alternateContentBg->SetColor(theme.AlternateBgColor);
    _header->SetSprite(theme.Header);
    _particlesFx->SetActive(theme.ShowParticles);
    _infoButton->SetActive(theme.ShowInfoButton);
    _verticalRewardView->SetVisible(theme.ContentType == OfferDetailsContentType::VerticalRewardList ||
                                    theme.ContentType == OfferDetailsContentType::RewardGroup);
    _alternateContentBg->SetActive(theme.ContentType == OfferDetailsContentType::TextBox);
    _theme = &theme;
    ApplyBodyColor();
}

void OfferDetailsPopupPanelView::ApplyBodyColor() {
    const bool tinted = _theme && _theme->UseColorizedBackgroundFrame && _frameColor;
    _body->SetColor(tinted ? *_frameColor : _theme ? _theme->BackgroundColor : Color{1, 1, 1, 1});
}

void OfferDetailsPopupPanelView::SetOfferValue(int value) {
    _offerValue->SetActive(value > 1);
    _valueText->SetText(Formatter::OfferValue(value));
}

void OfferDetailsPopupPanelView::SetOfferImage(const SpriteRef& sprite) {
    _offerImage->SetActive(static_cast<bool>(sprite));
    if (sprite)
        _offerImage->SetSprite(sprite);
}

} // namespace brackwold
