/*
 * Applies state to the widgets of the equipment screens: worn slots, inventory tiles, fuse slots,
 * stat lines, filter buttons and set headings. The views hold no game rules; presenters call the
 * setters, and each setter touches only its own widgets, so a full change of state often takes
 * several calls. The exception is the filter row, where a shared property carries the choice from
 * the tapped button to the marks on all buttons.
 */
#include "game/meta/equipment/panels/equipment_views.h"

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/meta/equipment/equipment_texts.h"
#include "game/ui/format/colors.h"
#include "game/ui/sprites_config.h"

namespace brackwold {

namespace {

constexpr float DimmedAlpha = 0.5f;

} // namespace

void EquipmentSlotView::SetRarity(const SpritesConfig& sprites, EquipmentRarity rarity) {
    _background->SetSprite(sprites.GetEquipmentRarityBackground(rarity));
    _backgroundLevel->SetColor(ToColor(rarity));
}

// Switches the level group too, so it overrides an earlier SetLevelVisible.
void EquipmentSlotView::SetInUse(const SpritesConfig& sprites, bool inUse) {
    _icon->SetActive(inUse);
    _plusIcon->SetActive(!inUse);
    _reactiveButton->SetInteractable(inUse);
    _levelGrp->SetActive(inUse);
    // Only the empty state sets a background here. When the slot fills again, the caller must call
    // SetRarity to replace this one.
    if (!inUse)
        _background->SetSprite(sprites.NoRarityBackground);
}

void EquipmentSlotView::SetJewelsVisible(bool visible) {
    for (JewelSlotView* slot : _jewelSlots)
        slot->SetActive(visible);
}

void EquipmentSlotView::SetLevelVisible(bool visible) {
    _levelGrp->SetActive(visible);
}

void EquipmentSlotView::SetNotificationVisible(bool visible) {
    _notificationGrp->SetActive(visible);
}

void EquipmentSlotView::SetLevelText(const std::string& text) {
    _levelText->SetText(text);
}

void EquipmentSlotView::SetIcon(const SpriteRef& icon) {
    _icon->SetSprite(icon);
}

Node& EquipmentInventorySlotView::IconNode() const {
    return _icon->GetNode();
}

void EquipmentInventorySlotView::SetRarity(const SpritesConfig& sprites, EquipmentRarity rarity) {
    _background->SetSprite(sprites.GetEquipmentRarityBackground(rarity));
    _levelBackground->SetColor(ToColor(rarity));
}

// Replaces both things that SetRarity colours, so nothing of the former item's rarity remains on
// the tile.
void EquipmentInventorySlotView::SetNoRarity(const SpritesConfig& sprites) {
    _background->SetSprite(sprites.NoRarityBackground);
    _levelBackground->SetColor(Colors::NoRarityBackground);
}

void EquipmentInventorySlotView::SetIcon(const SpriteRef& icon) {
    _icon->SetSprite(icon);
}

void EquipmentInventorySlotView::SetLevelText(const std::string& text) {
    _levelTex->SetText(text);
}

// Unlike the worn slot's method of this name, it leaves the background and the button alone; a
// caller that empties a tile sets those itself.
void EquipmentInventorySlotView::SetInUse(bool inUse) {
    _grpItem->SetActive(inUse);
}

void EquipmentInventorySlotView::SetNotificationVisible(bool visible) {
    _grpNotification->SetActive(visible);
}

void EquipmentInventorySlotView::SetLevelVisible(bool visible) {
    _grpLevel->SetActive(visible);
}

void EquipmentInventorySlotView::SetHasFocus(bool hasFocus) {
    _focus->SetActive(hasFocus);
}

void EquipmentInventorySlotView::SetTutorialVisible(bool visible) {
    _tutorialRoot->SetActive(visible);
}

void EquipmentInventorySlotView::SetIsVisible(bool visible) {
    SetActive(visible);
}

void EquipmentInventorySlotView::SetIsEquipped(bool isEquipped) {
    // Some templates have no equipped mark, and there the call does nothing.
    if (_grpEquipped)
        _grpEquipped->SetActive(isEquipped);
}

void EquipmentInventorySlotView::SetIsSelectable(bool selectable) {
    // Both calls run in either case, so a dimmed tile returns to full alpha and takes taps again.
    Widget::Of(GetNode()).SetAlpha(selectable ? 1 : DimmedAlpha);
    _slotButton->SetInteractable(selectable);
}

// The width stays on a pooled tile, so a grid that needs another one must set it again.
void EquipmentInventorySlotView::SetLayoutElementWidth(float width) {
    Widget::Of(GetNode()).SetWidth(width);
}

void EquipmentFuseSlotView::SetInUse(bool inUse) {
    _grpItem->SetActive(inUse);
}

void EquipmentFuseSlotView::SetIcon(const SpriteRef& icon) {
    _icon->SetSprite(icon);
}

void EquipmentFuseSlotView::SetRarity(const SpritesConfig& sprites, EquipmentRarity rarity) {
    _background->SetSprite(sprites.GetEquipmentRarityFuseBackground(rarity));
}

void EquipmentFuseSlotView::SetNoRarity(const SpritesConfig& sprites) {
    // An empty fuse slot shares the Common background instead of using NoRarityBackground as the
    // tiles do.
    _background->SetSprite(sprites.GetEquipmentRarityFuseBackground(EquipmentRarity::Common));
}

void EquipmentStatView::SetDescription(const std::string& text) {
    _description->SetText(text);
}

void EquipmentStatView::SetState(bool isLocked, const SpriteRef& icon) {
    // While locked, the given icon is ignored. Sprite and colour are set in both states, so a
    // reused line can go from locked to open.
    _icon->SetSprite(isLocked ? _lock : icon);
    _description->SetColor(isLocked ? Colors::LockedStat : Color::White());
}

void EquipmentFilterView::SetIsActive(bool isActive) {
    const Color color = isActive ? Color::White() : Colors::EquipmentFilterColor;
    // All and Hide are coloured through their text, the other filters through their icon. A button
    // that lacks the matching element changes only its active mark.
    const bool colorsText = _equipmentType == EquipmentFilterType::All || _equipmentType == EquipmentFilterType::Hide;
    if (colorsText && _text)
        _text->SetColor(color);
    else if (!colorsText && _icon)
        _icon->SetColor(color);
    _active->SetActive(isActive);
}

// The property is captured by reference and must outlive the lifetime.
void BindFilterButtons(const std::vector<EquipmentFilterView*>& filters, ReactiveProperty<EquipmentFilterType>& chosen,
                       IDisposer& lifetime) {
    for (EquipmentFilterView* filter : filters) {
        // A tap only sets the property. The marks follow from the subscription below, so a filter
        // chosen from elsewhere in the code is marked as well.
        filter->Button()
            .OnButtonClicked()
            .Subscribe([&chosen, filter] { chosen.Set(filter->FilterType()); })
            .AddTo(lifetime);
        // Every button compares itself with the new value, so the one chosen before clears its own
        // mark.
        chosen.Subscribe([filter](EquipmentFilterType now) { filter->SetIsActive(now == filter->FilterType()); })
            .AddTo(lifetime);
    }
}

void EquipmentSetDivisorView::SetName(const std::string& name) {
    _nameText->SetText(name);
}

void EquipmentSetDivisorView::SetVisible(bool visible) {
    SetActive(visible);
}

} // namespace brackwold
