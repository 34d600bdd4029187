/*
 * Draws the forge ladder: single options, the rows that pair them, and the bars and stars that
 * show progress. A row passes each state on to its left and right option. Setup has to come first,
 * since it picks the sprites and colours that later state changes draw with.
 */
#include "game/meta/weapon_smith/panels/weapon_upgrade_views.h"

#include "engine/canvas/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/label.h"
#include "game/powerups/weaponsmith_option_display.h"
#include "game/powerups/weaponsmith_upgrade_option.h"
#include "game/ui/controls/reactive_button.h"

#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

namespace {

// Rejects indices above 1. Negative ones pass, because a row uses -1 for neither side.
void RequireOptionIndex(int index) {
    if (index > 1)
        throw std::out_of_range(fmt::format("Current selected index is {0} but it should be 0 or 1", index));
}

} // namespace

void WeaponProgressBarLevel::SetFill(float fill) {
    _fillRect->SetFillAmount(fill);
}

void WeaponStarView::SetBought(bool bought) {
    _starImage->SetSprite(bought ? _filledStar : _emptyStar);
}

// Chooses one of four themes by what the option reaches. Normal and NormalAndEvo share the last
// one.
void WeaponUpgradeStatView::Setup(const WeaponsmithUpgradeOption& option, const WeaponsmithOptionDisplay& display) {
    using enum WeaponModificationType;
    if (option.WeaponModificationType == Global)
        _theme = {_buttonAllActive, _buttonAllInactive, _buttonAllGlow, _iconActiveAll, _iconInactiveAll};
    else if (option.WeaponModificationType == Evolution &&
             option.UpgradeType == WeaponsmithUpgradeType::UnlockEvolution)
        _theme = {_buttonEvoActive, _buttonEvoInactive, _buttonEvoGlow, _iconActiveEvo, _iconInactiveEvo};
    else if (option.WeaponModificationType == Evolution)
        _theme = {_buttonPowerEvoActive, _buttonPowerEvoInactive, _buttonPowerEvoGlow, _iconActivePowerEvo,
                  _iconInactivePowerEvo};
    else
        _theme = {_buttonPowerActive, _buttonPowerInactive, _buttonPowerGlow, _iconActive, _iconInactive};
    _glowImage->SetSprite(_theme.Glow);
    _iconImage->SetSprite(display.Icon);
    _statName->SetText(display.Name);
    // Draws the background and icon colour from the new theme; without it they would keep those of
    // the option shown before.
    SetActive(false);
}

// Changes the look, not the visibility. Each call with true restarts the particles, if there are
// any, even when the option was active already.
void WeaponUpgradeStatView::SetActive(bool active) {
    _backgroundImage->SetSprite(active ? _theme.Active : _theme.Inactive);
    _iconImage->SetColor(active ? _theme.ActiveColor : _theme.InactiveColor);
    if (active && _particleSystem)
        _particleSystem->Play(true);
}

void WeaponUpgradeStatView::SetBought(bool bought) {
    _iconLock->SetActive(!bought);
}

void WeaponUpgradeStatView::SetSelected(bool selected) {
    _glowImage->SetActive(selected);
}

void WeaponUpgradeRowView::Setup(const WeaponsmithUpgradeOption& first, const WeaponsmithOptionDisplay& firstDisplay,
                                 const WeaponsmithUpgradeOption* second,
                                 const WeaponsmithOptionDisplay* secondDisplay) {
    _weaponUpgradeStatViewLeft->Setup(first, firstDisplay);
    const bool hasSecond = second != nullptr;
    _progressBarRight->SetActive(hasSecond);
    // Goes through the node, because the option's own SetActive only changes its look and would
    // leave an empty slot visible.
    _weaponUpgradeStatViewRight->GetNode().SetActive(hasSecond);
    // The second display is dereferenced without its own check, so it must be given whenever the
    // second option is.
    if (hasSecond)
        _weaponUpgradeStatViewRight->Setup(*second, *secondDisplay);
    _progressBarVertical->SetActive(_hasVertical);
}

void WeaponUpgradeRowView::SetSelectedStatIndex(int index) {
    RequireOptionIndex(index);
    _weaponUpgradeStatViewLeft->SetSelected(index == 0);
    _weaponUpgradeStatViewRight->SetSelected(index == 1);
}

// Index 0 fills the left bar and empties the right one, index 1 the reverse.
void WeaponUpgradeRowView::SetActiveOption(int index) {
    RequireOptionIndex(index);
    _weaponUpgradeStatViewLeft->SetActive(index == 0);
    _weaponUpgradeStatViewRight->SetActive(index == 1);
    _progressBarLeft->SetFill(index == 0 ? 1.0f : 0.0f);
    _progressBarRight->SetFill(index == 1 ? 1.0f : 0.0f);
}

// Fills or empties the bars of both sides alike, so for a bought level SetActiveOption has to
// follow to leave only the active side filled.
void WeaponUpgradeRowView::IsLevelBought(bool bought) {
    const float fill = bought ? 1.0f : 0.0f;
    if (_hasVertical)
        _progressBarVertical->SetFill(fill);
    _progressBarLeft->SetFill(fill);
    _progressBarRight->SetFill(fill);
    _weaponUpgradeStatViewLeft->SetBought(bought);
    _weaponUpgradeStatViewRight->SetBought(bought);
    _weaponStarView->SetBought(bought);
}

} // namespace brackwold
