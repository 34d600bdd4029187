#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/text/label.h"
#include "game/shop/offers/details/offer_details_theme.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

class GenericRewardVerticalListView;
class Solid;

/// A talent that an offer raises: its glyph, its name and the levels it adds.
class OfferTalentTileView final : public Component {
public:
    void Show(const SpriteRef& icon, const std::string& name, Color rarity, int levels);
    void SetVisible(bool visible) { SetActive(visible); }

private:
    Image* _frame = nullptr;
    Image* _icon = nullptr;
    Label* _typeText = nullptr;
    Label* _levelText = nullptr;

    COMPONENT(OfferTalentTileView, _frame, _icon, _typeText, _levelText);
};

/// A jewel that a set grants, as a tile that opens the jewel's details.
class OfferJewelTileView final : public ReactiveButton {
public:
    void Show(const SpriteRef& icon, int level);
    void SetVisible(bool visible) { SetActive(visible); }

private:
    Image* _icon = nullptr;
    Label* _levelText = nullptr;

    COMPONENT(OfferJewelTileView, _icon, _levelText);
};

/// The piggy bank that an arena offer sells: how full it is, in tokens of the featured weapon, and what it pays.
class PiggyBankOfferDetailsView final : public Component {
public:
    void SetVisible(bool visible) { SetActive(visible); }
    /// The max text turns from red to green once the bank is full.
    void SetProgress(float current, float max);
    void SetTimeText(const std::string& text) { _timeText->SetText(text); }
    void SetDescriptionText(const std::string& text) { _descriptionText->SetText(text); }
    void SetSliderBg(const SpriteRef& sprite) { _sliderBg->SetSprite(sprite); }
    void SetTokenIcon(const SpriteRef& sprite) { _tokenIcon->SetSprite(sprite); }

private:
    ProgressBar* _slider = nullptr;
    Image* _sliderBg = nullptr;
    Image* _tokenIcon = nullptr;
    Label* _timeText = nullptr;
    Label* _progressText = nullptr;
    Label* _maxText = nullptr;
    Label* _descriptionText = nullptr;

    COMPONENT(PiggyBankOfferDetailsView, _slider, _sliderBg, _tokenIcon, _timeText, _progressText, _maxText,
              _descriptionText);
};

/// One offer in full: title, picture, value badge, countdown, contents and the buy button. Themes restyle it for each
/// kind of offer: backdrop, body, frame, gradient, top picture, title, padding and which content shows. It holds no
/// rules.
class OfferDetailsPopupPanelView final : public PanelView {
public:
    void ApplyTheme(const OfferDetailsThemeConfig& theme);
    OfferDetailsContentType ContentType() const { return _theme ? _theme->ContentType : OfferDetailsContentType::None; }

    void SetOfferTitle(const std::string& text) { _offerTitle->SetText(text); }
    void SetOfferDescription(const std::string& text) { _offerDescription->SetText(text); }
    void SetAlternateDescription(const std::string& text) { _alternateContentText->SetText(text); }
    void SetBannerText(const std::string& text) { _bannerText->SetText(text); }
    void SetBannerVisible(bool visible) { _banner->SetActive(visible); }
    /// The badge shows only above 1.
    void SetOfferValue(int value);
    void SetOfferTimer(const std::string& text) { _offerTimer->SetText(text); }
    void SetOfferTimerVisible(bool visible) { _offerTimer->SetActive(visible); }
    void SetFooterText(const std::string& text) { _footerText->SetText(text); }
    void SetFooterTextVisible(bool visible) { _footerText->SetActive(visible); }
    /// An empty picture hides the image.
    void SetOfferImage(const SpriteRef& sprite);
    /// A picture behind the offer's own; an empty one hides it.
    void SetOfferBackgroundImage(const SpriteRef& sprite);
    void SetBackgroundTop(const SpriteRef& sprite) { _backgroundTop->SetSprite(sprite); }
    void SetColorizedBackgroundFrameColor(Color color) { _colorizedBackgroundFrame->SetColor(color); }

    GenericRewardVerticalListView& VerticalRewardView() const { return *_verticalRewardView; }
    ReactiveButton& BuyButton() const { return *_buyButton; }
    ReactiveButton& InfoButton() const { return *_infoButton; }

    PiggyBankOfferDetailsView& PiggyBankOfferDetails() const { return *_piggyBankOfferDetailsView; }
    void SetTalentsVisible(bool visible) { _talentsOfferDetails->SetActive(visible); }
    const std::vector<OfferTalentTileView*>& TalentViews() const { return _talentViews; }
    void SetJewelsVisible(bool visible) { _jewelsOfferDetails->SetActive(visible); }
    const std::vector<OfferJewelTileView*>& JewelViews() const { return _jewelViews; }

private:
    Image* _raycastBlockerImage = nullptr;
    Image* _backgroundBottom = nullptr;
    Solid* _backgroundBottomGradient = nullptr;
    Image* _colorizedBackgroundFrame = nullptr;
    Image* _backgroundTop = nullptr;
    Image* _header = nullptr;
    Widget* _layoutGroup = nullptr;
    Image* _offerImageBackground = nullptr;
    Label* _offerTitle = nullptr;
    Image* _offerImage = nullptr;
    Label* _offerDescription = nullptr;
    Label* _offerTimer = nullptr;
    Node* _offerValue = nullptr;
    Label* _valueText = nullptr;
    Node* _banner = nullptr;
    Label* _bannerText = nullptr;
    Node* _particlesFx = nullptr;
    GenericRewardVerticalListView* _verticalRewardView = nullptr;
    Image* _alternateContentBg = nullptr;
    Label* _alternateContentText = nullptr;
    PiggyBankOfferDetailsView* _piggyBankOfferDetailsView = nullptr;
    Node* _talentsOfferDetails = nullptr;
    std::vector<OfferTalentTileView*> _talentViews;
    Node* _jewelsOfferDetails = nullptr;
    std::vector<OfferJewelTileView*> _jewelViews;
    ReactiveButton* _buyButton = nullptr;
    Label* _footerText = nullptr;
    ReactiveButton* _infoButton = nullptr;
    const OfferDetailsThemeConfig* _theme = nullptr;

    COMPONENT(OfferDetailsPopupPanelView, _raycastBlockerImage, _backgroundBottom, _backgroundBottomGradient,
              _colorizedBackgroundFrame, _backgroundTop, _header, _layoutGroup, _offerImageBackground, _offerTitle,
              _offerImage, _offerDescription, _offerTimer, _offerValue, _valueText, _banner, _bannerText, _particlesFx,
              _verticalRewardView, _alternateContentBg, _alternateContentText, _piggyBankOfferDetailsView,
              _talentsOfferDetails, _talentViews, _jewelsOfferDetails, _jewelViews, _buyButton, _footerText,
              _infoButton);
};

} // namespace brackwold
