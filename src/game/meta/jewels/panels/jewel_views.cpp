/*
 * Draws jewel tiles and sockets by switching nodes and setting sprites, colours and texts. The
 * views keep no record of the jewel; whether a socket is filled is read back from its icon.
 * Several setters touch the same parts, so the last call wins and callers must mind the order. The
 * socket drawn on an item calls the base setter first and then corrects the result.
 */
#include "game/meta/jewels/panels/jewel_views.h"

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/sprites_config.h"

namespace brackwold {

void JewelTileView::SetupJewel(const JewelData& data, int level) {
    _icon->SetSprite(SpriteRef(data.GetIcon(level)));
    // The rarity belongs to the level, so a level up can change the frame as well as the picture.
    _frame->SetSprite(_sprites.GetEquipmentRarityBackground(data.GetRarity(level)));
    SetLevelText(level);
}

void JewelTileView::SetInUse(bool inUse) {
    _icon->SetActive(inUse);
    _level->SetActive(inUse);
    // Emptying a tile also clears its frame, dot and marker. Going back into use restores none of
    // them, so SetupJewel and the other setters must follow.
    if (!inUse) {
        _frame->SetSprite(_sprites.NoRarityBackground);
        SetNotificationVisible(false);
        SetEquippedMarker(false);
    }
    SetInteractable(inUse);
}

void JewelTileView::SetFocus(bool hasFocus) {
    _focus->SetActive(hasFocus);
}

void JewelTileView::SetSelectable(bool selectable) {
    SetAlpha(selectable ? 1.0f : 0.5f);
    // Writes the same switch as SetInUse, so on a filler it would bring taps back.
    SetInteractable(selectable);
}

void JewelTileView::SetEquippedMarker(bool isEquipped) {
    _equipped->SetActive(isEquipped);
}

void JewelTileView::SetNotificationVisible(bool isVisible) {
    _notification->SetActive(isVisible);
}

void JewelTileView::SetLevelText(int level) {
    _level->SetText(Formatter::Amount(level));
}

void JewelTypeHeaderView::SetName(const std::string& name) {
    _name->SetText(name);
}

void JewelSlotView::SetRarity(EquipmentRarity rarity) {
    _background->SetSprite(_sprites.GetEquipmentRarityBackground(rarity));
    _backgroundLevel->SetColor(ToColor(rarity));
    _plusIcon->SetColor(ToColor(rarity));
}

void JewelSlotView::SetupJewel(const JewelData& data, int level) {
    _icon->SetSprite(SpriteRef(data.GetIcon(level)));
    // A virtual call: on an item's socket it reaches the override, which looks at InUse. The icon
    // must therefore be switched on by SetInUse beforehand.
    SetRarity(data.GetRarity(level));
    _levelText->SetText(Formatter::Amount(level));
    _levelGrp->SetActive(true);
}

void JewelSlotView::SetIsUnlocked(bool isUnlocked) {
    _lockGrp->SetActive(!isUnlocked);
    // Closing wipes the description; opening does not bring it back, so the caller has to set it
    // again.
    if (!isUnlocked)
        SetDescriptionText({});
    if (_canvasGroup)
        _canvasGroup->SetAlpha(isUnlocked ? 1.0f : 0.5f);
}

void JewelSlotView::SetHasFocus(bool hasFocus) {
    _focusIcon->SetActive(hasFocus);
}

bool JewelSlotView::InUse() const {
    // Reads the icon's own switch, so a filled socket still counts as in use while a parent is
    // hidden.
    return _icon->GetNode().IsActiveSelf();
}

void JewelSlotView::SetInUse(bool inUse) {
    _icon->SetActive(inUse);
    _levelGrp->SetActive(inUse);
}

void JewelSlotView::SetPlusVisible(bool isVisible) {
    _plusIcon->SetActive(isVisible);
}

void JewelSlotView::SetLevelVisible(bool isVisible) {
    _levelGrp->SetActive(isVisible);
}

void JewelSlotView::SetDescriptionText(const std::string& text) {
    if (!_descriptionText)
        return;
    // An empty text hides the label as well.
    _descriptionText->SetActive(!text.empty());
    _descriptionText->SetText(text);
}

void JewelSlotView::SetNotificationVisible(bool isVisible) {
    _notificationGrp->SetActive(isVisible);
}

void JewelEquipmentSlotView::SetRarity(EquipmentRarity rarity) {
    JewelSlotView::SetRarity(rarity);
    // An empty socket looks the same whatever rarity was passed. The white has to come last, since
    // the base call tints the plus by rarity.
    if (!InUse()) {
        JewelSlotView::SetRarity(EquipmentRarity::Common);
        _plusIcon->SetColor(Color::White());
    }
}

void JewelEquipmentSlotView::SetupJewel(const JewelData& data, int level) {
    JewelSlotView::SetupJewel(data, level);
    // The base has just switched the level on, so it is hidden after that call.
    _levelGrp->SetActive(false);
}

void JewelEquipmentSlotView::SetIsUnlocked(bool isUnlocked) {
    JewelSlotView::SetIsUnlocked(isUnlocked);
    SetActive(isUnlocked);
}

void EquipmentJewelsView::SetRarity(EquipmentRarity rarity) {
    _bgRarity->SetSprite(_sprites.GetEquipmentRarityBackground(rarity));
}

void EquipmentJewelsView::SetNotUsed() {
    _bgRarity->SetSprite(_sprites.NoRarityBackground);
}

} // namespace brackwold
