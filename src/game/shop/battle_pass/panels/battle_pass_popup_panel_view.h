/*
 * Gives the popup's presenter setters for the texts and two switches: one between the buy-again
 * group and the effects, one between the owner's look and the offer to buy. The switches touch
 * different nodes, so either can be called first.
 */
#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

/// Sells the premium pass; an owner sees what it brings in place of the buy button.
class BattlePassPopupPanelView final : public PanelView {
public:
    ReactiveButton& BuyButton() const { return *_buyButton; }
    void SetTimeLeft(const std::string& text) { _timeLeft->SetText(text); }
    void SetTitleText(const std::string& text) { _titleText->SetText(text); }
    void SetCtaText(const std::string& text) { _ctaText->SetText(text); }
    void SetSubtitleText(const std::string& text) { _subtitleText->SetText(text); }
    // The effects are shown exactly when the buy-again group is not.
    void SetBuyAgainGroupActive(bool active) {
        _buyAgainGroup->SetActive(active);
        _effectsGroup->SetActive(!active);
    }
    // The buy button and _ctaText go together: an owner sees neither.
    void SetIsActive(bool active) {
        _activeGroup->SetActive(active);
        _buyButton->SetActive(!active);
        _ctaText->SetActive(!active);
    }

private:
    // The accessors and setters use these pointers unchecked, so they must be filled before the
    // first call.
    ReactiveButton* _buyButton = nullptr;
    Node* _activeGroup = nullptr;
    Node* _effectsGroup = nullptr;
    Node* _buyAgainGroup = nullptr;
    Label* _titleText = nullptr;
    Label* _timeLeft = nullptr;
    Label* _subtitleText = nullptr;
    Label* _ctaText = nullptr;

    COMPONENT(BattlePassPopupPanelView, _buyButton, _activeGroup, _effectsGroup, _buyAgainGroup, _titleText, _timeLeft,
              _subtitleText, _ctaText);
};

} // namespace brackwold
