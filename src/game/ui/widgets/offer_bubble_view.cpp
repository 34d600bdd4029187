/*
 * Switches a bubble between its looks and keeps its icon, news dot and free marker in step. Awake
 * selects the default preset; SetIcon first selects the preset it is given and then hands the icon
 * on, so that the icon lands in the look that is now selected. The dot depends on two settings,
 * which is why both of their setters end in UpdateNotification.
 */
#include "game/ui/widgets/offer_bubble_view.h"

namespace brackwold {

void BubbleViewPreset::SetIcon(const SpriteRef& icon, bool showBigIcon) {
    _iconSmall->SetActive(icon && !showBigIcon);
    _iconBig->SetActive(icon && showBigIcon);
    if (icon) {
        _iconSmall->SetSprite(icon);
        _iconBig->SetSprite(icon);
    }
}

void BubbleView::Awake() {
    SetPreset(BubbleViewPresetType::Default);
}

// A countdown reads in the title face; a label reads as ordinary text.
void BubbleView::SetTimerTextCapslock(bool capslock) {
    _timer->SetFont(capslock ? "title" : "bold");
}

void BubbleView::SetShowNotification(bool show) {
    _showNotification = show;
    UpdateNotification();
}

void BubbleView::SetShowFreeIndicator(bool show) {
    _freeIndicator->SetActive(show);
    UpdateNotification();
}

// The wish for a dot is kept in _showNotification, so a dot that the free marker hid comes back by
// itself when the marker goes.
void BubbleView::UpdateNotification() {
    _notification->SetActive(_showNotification && !_freeIndicator->IsActiveSelf());
}

void BubbleView::SetPreset(BubbleViewPresetType type) {
    // A repeated call with the selected type leaves the containers as they are.
    if (_selectedPreset && _selectedPreset->PresetType() == type)
        return;
    // The containers are all switched off first, so at most one is on afterwards, whatever the
    // layout started with.
    for (BubbleViewPreset* preset : _presets)
        preset->SetIsActive(false);
    for (BubbleViewPreset* preset : _presets)
        if (preset->PresetType() == type) {
            _selectedPreset = preset;
            preset->SetIsActive(true);
            return;
        }
}

void BubbleView::SetIcon(const SpriteRef& icon, bool showBigIcon, BubbleViewPresetType type) {
    SetPreset(type);
    _showBigIcon = showBigIcon;
    _valueGroup->SetActive(!showBigIcon);
    if (_selectedPreset)
        _selectedPreset->SetIcon(icon, showBigIcon);
}

} // namespace brackwold
