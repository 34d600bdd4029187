/*
 * Turns the states of the collection's tiles, bounty block, fillers and headers into visible
 * nodes, sprites and texts. A tile has three main looks, undiscovered, gift and discovered, and
 * each of them sets the background, the picture and the gift group together, so that callers can
 * switch between them in any order. The tile remembers whether its picture is an icon or a figure,
 * and the star setters work apart from the main look.
 */
#include "game/meta/collection/panels/collection_item_view.h"

#include "engine/animation/rig.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/widgets/speech_bubble.h"

#include <stdexcept>

namespace brackwold {

// Icon and figure exclude each other: _showsFigure picks the one that may appear, and false hides
// both. Callers set the flag before they call this.
void CollectionItemView::ShowIcon(bool visible) {
    _icon->SetActive(visible && !_showsFigure);
    _figure->SetActive(visible && _showsFigure);
}

void CollectionItemView::SetUndiscovered(const SpriteRef& icon) {
    _background->SetSprite(_lockedSprite);
    _showsFigure = false;
    _icon->SetSprite(icon);
    ShowIcon(true);
    SetMaterial(true);
    if (_giftGroup)
        _giftGroup->SetActive(false);
}

// The gift group is optional, and the other looks skip it when it is null. Here it is the whole
// point, so a tile without one throws before anything has changed.
void CollectionItemView::SetGift() {
    if (!_giftGroup)
        throw std::logic_error("This tile has no gift to show");
    _background->SetSprite(_discoveredSprite);
    ShowIcon(false);
    _giftGroup->SetActive(true);
}

// Keeps the picture that was set last, icon or figure; the overloads below choose it first and
// then come here.
void CollectionItemView::SetDiscovered() {
    _background->SetSprite(_discoveredSprite);
    ShowIcon(true);
    SetMaterial(false);
    if (_giftGroup)
        _giftGroup->SetActive(false);
}

void CollectionItemView::SetDiscovered(const SpriteRef& icon) {
    _showsFigure = false;
    _icon->SetSprite(icon);
    SetDiscovered();
}

void CollectionItemView::SetDiscovered(const FigureRef& figure) {
    _showsFigure = true;
    _figure->SetFigure(figure);
    SetDiscovered();
}

void CollectionItemView::SetState(const SpriteRef& icon) {
    SetDiscovered(icon);
    _speechBubbleView->SetVisible(false);
}

// Only the icon turns grey and fades to 0.6; the figure is left alone, as the undiscovered look
// uses the icon.
void CollectionItemView::SetMaterial(bool grayScale) {
    _icon->SetGrey(grayScale);
    _icon->SetAlpha(grayScale ? 0.6f : 1.0f);
}

void CollectionItemView::Stars(int count) {
    // With count 2 only the root at index 1 shows, since 1 + 1 == 2. A count above the number of
    // roots hides them all too.
    for (std::size_t i = 0; i < _starRoots.size(); ++i)
        _starRoots[i]->SetActive(static_cast<int>(i) + 1 == count);
}

void CollectionItemView::WeaponForgeLevelStars(int count) {
    // Unlike Stars this is cumulative: count 2 shows the roots at 0 and 1, and -1 shows none.
    for (std::size_t i = 0; i < _weaponForgeStarRoots.size(); ++i)
        _weaponForgeStarRoots[i]->SetActive(static_cast<int>(i) < count);
}

void CollectionItemView::IsFeatured(bool featured) {
    _grpFeature->SetActive(featured);
}

void CollectionItemView::NotificationVisible(bool visible) {
    _notificationGroup->SetActive(visible);
}

// The claim button and the explanation take turns, so exactly one of them is active.
void CollectionBountyView::BountyClaimable(bool claimable) {
    _claimBountyButtonRoot->SetActive(claimable);
    _bountyExplanationRoot->SetActive(!claimable);
}

void CollectionBountyView::BountyLevel(int level) {
    // Level 3 turns images 0 and 1 yellow and the rest blue; level 1 leaves them all blue.
    for (std::size_t i = 0; i < _bountyStarImages.size(); ++i)
        _bountyStarImages[i]->SetSprite(static_cast<int>(i) + 1 < level ? _yellowStarSprite : _blueStarSprite);
}

void CollectionBountyView::ProgressText(const std::string& text) {
    _progressText->SetText(text);
}

void CollectionBountyView::DescriptionText(const std::string& text) {
    _descriptionText->SetText(text);
}

void CollectionBountyView::BonusText(const std::string& text) {
    _bonusText->SetText(text);
}

void CollectionBountyView::Progress(float fraction) {
    _progressSlider->SetFraction(fraction);
}

void CollectionBountyView::ProgressColor(Color color) {
    _progressSlider->SetFillColor(color);
}

void CollectionBountyView::NotificationVisible(bool visible) {
    _grpNotification->SetActive(visible);
}

void CollectionComingSoonView::SetActiveSlots(int amount) {
    // An amount above the number of slots simply shows them all.
    for (std::size_t i = 0; i < _slots.size(); ++i)
        _slots[i]->SetActive(static_cast<int>(i) < amount);
}

void CollectionComingSoonView::SetComingSoonText(bool isComingSoon) {
    _comingSoonText->SetActive(isComingSoon);
}

void ArmorySectionHeaderView::SetText(const std::string& text) {
    _text->SetText(text);
}

void ArmorySectionHeaderView::LeftText(const std::string& text) {
    _leftText->SetText(text);
}

void ArmorySectionHeaderView::RightText(const std::string& text) {
    _rightText->SetText(text);
}

void ArmorySectionHeaderView::LeftTittleText(const std::string& text) {
    _leftTittleText->SetText(text);
}

void ArmorySectionHeaderView::RightTittleText(const std::string& text) {
    _rightTittleText->SetText(text);
}

void ArmorySectionHeaderView::ShowProgress(bool visible) {
    _groupProgress->SetActive(visible);
}

} // namespace brackwold
