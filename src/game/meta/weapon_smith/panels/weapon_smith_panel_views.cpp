/*
 * Writes the values that the presenters hand over into labels, images and nodes. The views decide
 * nothing about the game: each call overwrites what was shown, so one panel can serve one weapon
 * after another. Only the tooltip click of IconDescriptionView is handled here, without a
 * presenter.
 */
#include "game/meta/weapon_smith/panels/weapon_smith_panel_views.h"

#include "base/text/decoration.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/powerups/weaponsmith_option_display.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

void IconDescriptionView::Setup(const SpriteRef& icon, const std::string& tooltip) {
    _icon->SetSprite(icon);
    _tooltip->SetText(tooltip);
    // Setup runs again for each weapon or price, so the click is wired only the first time;
    // otherwise one click would trigger the tooltip several times. An icon without a button is
    // allowed and just has no click.
    if (_button && !_wired) {
        _wired = true;
        _button->OnButtonClicked().Subscribe([this] { _tooltip->Trigger(); }).AddTo(_subscription);
    }
}

void IconDescriptionView::Description(const std::string& text) {
    _description->SetText(text);
}

void IconDescriptionView::DescriptionColor(Color color) {
    _description->SetColor(color);
}

void WeaponSmithPanelViewBase::WeaponName(const std::string& text) {
    _weaponName->SetText(text);
}

// Setup comes first, because it picks the theme that SetActive draws with and ends in the inactive
// look. The large copy is then shown as active, without lock or glow, whatever the option's real
// state in the tree.
void WeaponSmithPanelViewBase::SetSelectedStat(const WeaponsmithUpgradeOption& option,
                                               const WeaponsmithOptionDisplay& display, const std::string& effectType) {
    _selectedStatView->Setup(option, display);
    _selectedStatView->SetActive(true);
    _selectedStatView->SetBought(true);
    _selectedStatView->SetSelected(false);
    _statName->SetText(display.Name);
    _statDescription->SetText(effectType + "  " + Colorize(display.Description, Color::White()));
}

void WeaponSmithPanelView::Level(int stars) {
    // Lights the first stars and clears the rest: with 5 stars and a value of 3, indices 0 to 2
    // are on. Zero or less clears them all, and a value above the number of stars lights them all.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        _stars[i]->SetActive(static_cast<int>(i) < stars);
}

// The details and the undiscovered notice exclude each other, so both are set on each call.
void WeaponSmithPanelView::IsEvolutionVisible(bool visible) {
    for (Node* part : _grpEvolutionInfo)
        part->SetActive(visible);
    _grpEvolutionInfoUndiscovered->SetActive(!visible);
}

void WeaponSmithPanelView::IsEvolutionLocked(bool locked) {
    _lockIcon->SetActive(locked);
    _evolutionName->SetAlpha(locked ? 0.5f : 1.0f);
}

// Sets both sides each time, so exactly one tab marker and its matching group are on.
void WeaponSmithPanelView::SetActiveLeft(bool left) {
    _leftTabActive->SetActive(left);
    _rightTabActive->SetActive(!left);
    _grpInfo->SetActive(left);
    _grpUpgrade->SetActive(!left);
}

void WeaponSmithPanelView::OfferDescription(const std::string& text) {
    _offerDescription->SetText(text);
}

void WeaponSmithPanelView::OfferTimer(const std::string& text) {
    _offerTimerText->SetText(text);
}

void WeaponSmithPanelView::OfferWeaponIcon(const SpriteRef& icon) {
    _offerWeaponTokenImage->SetSprite(icon);
}

void WeaponSmithPanelView::OfferBackgroundColor(Color color) {
    _offerBackgroundImage->SetColor(color);
}

void WeaponSmithPanelView::WeaponDescription(const std::string& text) {
    _weaponDescription->SetText(text);
}

void WeaponSmithPanelView::WeaponDamageType(const std::string& text) {
    _weaponDamageType->SetText(text);
}

void WeaponSmithPanelView::EvolutionName(const std::string& text) {
    _evolutionName->SetText(text);
}

void WeaponSmithPanelView::EvolutionDescription(const std::string& text) {
    _evolutionDescription->SetText(text);
}

} // namespace brackwold
