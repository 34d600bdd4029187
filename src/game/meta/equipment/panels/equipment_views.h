#pragma once

#include "base/reactive/reactive_property.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/equipment/equipment_type.h"
#include "game/meta/equipment/panels/equipment_filter_type.h"
#include "game/meta/jewels/panels/jewel_views.h"
#include "game/ui/controls/reactive_button.h"

#include <array>

namespace brackwold {

class Image;
class Label;
struct SpritesConfig;

/// One of the six worn slots of the equipment panel, with the sockets of its worn item.
class EquipmentSlotView final : public Component {
public:
    /// The rarities of the sockets, in the order of `JewelSlots`.
    static constexpr std::array JewelSlotRarities{EquipmentRarity::Epic, EquipmentRarity::Legendary,
                                                  EquipmentRarity::Mythic};

    EquipmentType GetEquipmentType() const { return _equipmentType; }
    ReactiveButton& Button() const { return *_reactiveButton; }
    const std::vector<JewelSlotView*>& JewelSlots() const { return _jewelSlots; }
    void SetJewelsVisible(bool visible);

    void SetRarity(const SpritesConfig& sprites, EquipmentRarity rarity);
    /// Empty, it shows a plus and ignores taps.
    void SetInUse(const SpritesConfig& sprites, bool inUse);
    void SetLevelVisible(bool visible);
    void SetNotificationVisible(bool visible);
    void SetLevelText(const std::string& text);
    void SetIcon(const SpriteRef& icon);

private:
    EquipmentType _equipmentType{};
    Image* _icon = nullptr;
    Image* _background = nullptr;
    Node* _plusIcon = nullptr;
    Widget* _backgroundLevel = nullptr;
    Node* _notificationGrp = nullptr;
    Node* _levelGrp = nullptr;
    Label* _levelText = nullptr;
    ReactiveButton* _reactiveButton = nullptr;
    std::vector<JewelSlotView*> _jewelSlots;

    COMPONENT(EquipmentSlotView, _equipmentType, _icon, _background, _plusIcon, _backgroundLevel, _notificationGrp,
              _levelGrp, _levelText, _reactiveButton, _jewelSlots);
};

/// A tile of an inventory grid. Tiles come from one pool that several panels share, and keep what their last user
/// set, so each user sets what it relies on.
class EquipmentInventorySlotView final : public Component {
public:
    static constexpr float DefaultWidth = 177;
    static constexpr float SixPerRowWidth = 150;
    static constexpr float FivePerRowWidth = 170;

    ReactiveButton& SlotButton() const { return *_slotButton; }
    Node& IconNode() const;

    void SetRarity(const SpritesConfig& sprites, EquipmentRarity rarity);
    void SetNoRarity(const SpritesConfig& sprites);
    void SetIcon(const SpriteRef& icon);
    void SetLevelText(const std::string& text);
    void SetInUse(bool inUse);
    void SetNotificationVisible(bool visible);
    void SetLevelVisible(bool visible);
    void SetHasFocus(bool hasFocus);
    void SetTutorialVisible(bool visible);
    void SetIsVisible(bool visible);
    void SetIsEquipped(bool isEquipped);
    /// Dimmed and deaf to taps when not.
    void SetIsSelectable(bool selectable);
    void SetLayoutElementWidth(float width);

private:
    Image* _icon = nullptr;
    Image* _background = nullptr;
    Node* _grpItem = nullptr;
    Node* _grpNotification = nullptr;
    IfPresent<Node> _grpEquipped;
    Node* _focus = nullptr;
    ReactiveButton* _slotButton = nullptr;
    Label* _levelTex = nullptr;
    Node* _grpLevel = nullptr;
    Widget* _levelBackground = nullptr;
    Node* _tutorialRoot = nullptr;

    COMPONENT(EquipmentInventorySlotView, _icon, _background, _grpItem, _grpNotification, _grpEquipped, _focus,
              _slotButton, _levelTex, _grpLevel, _levelBackground, _tutorialRoot);
};

/// A slot of the fuse, exchange and merge layouts.
class EquipmentFuseSlotView final : public Component {
public:
    void SetInUse(bool inUse);
    void SetIcon(const SpriteRef& icon);
    void SetRarity(const SpritesConfig& sprites, EquipmentRarity rarity);
    void SetNoRarity(const SpritesConfig& sprites);
    Node& GrpItem() const { return *_grpItem; }

private:
    Image* _background = nullptr;
    Image* _icon = nullptr;
    Node* _grpItem = nullptr;

    COMPONENT(EquipmentFuseSlotView, _background, _icon, _grpItem);
};

/// One effect line of the item dialog: an icon, or a lock when the item's rarity is too low for it.
class EquipmentStatView final : public Component {
public:
    void SetDescription(const std::string& text);
    void SetState(bool isLocked, const SpriteRef& icon);
    void SetVisible(bool visible) { SetActive(visible); }
    Label& Description() const { return *_description; }

private:
    Image* _icon = nullptr;
    Label* _description = nullptr;
    SpriteRef _lock;

    COMPONENT(EquipmentStatView, _icon, _description, _lock);
};

/// A filter button above an inventory grid.
class EquipmentFilterView final : public Component {
public:
    EquipmentFilterType FilterType() const { return _equipmentType; }
    ReactiveButton& Button() const { return *_button; }
    void SetIsActive(bool isActive);

private:
    ReactiveButton* _button = nullptr;
    Node* _active = nullptr;
    IfPresent<Label> _text;
    IfPresent<Image> _icon;
    EquipmentFilterType _equipmentType{};

    COMPONENT(EquipmentFilterView, _button, _active, _text, _icon, _equipmentType);
};

/// Each button chooses its filter, and the chosen one is marked.
void BindFilterButtons(const std::vector<EquipmentFilterView*>& filters, ReactiveProperty<EquipmentFilterType>& chosen,
                       IDisposer& lifetime);

/// The heading of a set's group in an inventory grid.
class EquipmentSetDivisorView final : public Component {
public:
    void SetName(const std::string& name);
    void SetVisible(bool visible);

private:
    Label* _nameText = nullptr;

    COMPONENT(EquipmentSetDivisorView, _nameText);
};

} // namespace brackwold
