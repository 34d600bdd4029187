#pragma once

#include "base/inject/inject.h"
#include "game/meta/equipment/equipment_rarity.h"
#include "game/meta/equipment/equipment_type.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

class Image;
class Label;
struct JewelData;
struct SpritesConfig;

/// A jewel as a tile of a list: its picture in the frame of its level's band, its level, a dot while it is new.
/// A tile that is not in use is an empty filler that keeps its row's place.
class JewelTileView final : public ReactiveButton {
public:
    void SetupJewel(const JewelData& data, int level);
    void SetInUse(bool inUse);
    void SetFocus(bool hasFocus);
    /// A tile that cannot be picked is faded and does not take taps.
    void SetSelectable(bool selectable);
    void SetEquippedMarker(bool isEquipped);
    void SetNotificationVisible(bool isVisible);
    void SetLevelText(int level);
    /// The part that must be in sight for the jewel to count as seen.
    Image& IconImage() const { return *_icon; }

private:
    const SpritesConfig& _sprites = Inject();

    Image* _frame = nullptr;
    Image* _icon = nullptr;
    Label* _level = nullptr;
    Node* _focus = nullptr;
    Node* _equipped = nullptr;
    Node* _notification = nullptr;

    COMPONENT(JewelTileView, _frame, _icon, _level, _focus, _equipped, _notification);
};

/// The heading of one kind of jewel in the inventory, as wide as a row.
class JewelTypeHeaderView final : public Component {
public:
    void SetName(const std::string& name);

private:
    Label* _name = nullptr;

    COMPONENT(JewelTypeHeaderView, _name);
};

/// One socket: the jewel in it, or a plus while it is open and empty, or a lock while it is closed.
class JewelSlotView : public Component {
public:
    virtual void SetRarity(EquipmentRarity rarity);
    virtual void SetupJewel(const JewelData& data, int level);
    virtual void SetIsUnlocked(bool isUnlocked);
    void SetHasFocus(bool hasFocus);
    bool InUse() const;
    void SetInUse(bool inUse);
    void SetPlusVisible(bool isVisible);
    void SetLevelVisible(bool isVisible);
    void SetDescriptionText(const std::string& text);
    void SetNotificationVisible(bool isVisible);
    ReactiveButton& Button() const { return *_button; }

protected:
    const SpritesConfig& _sprites = Inject();

    Image* _icon = nullptr;
    Image* _background = nullptr;
    Node* _focusIcon = nullptr;
    Image* _plusIcon = nullptr;
    Node* _levelGrp = nullptr;
    Image* _backgroundLevel = nullptr;
    Label* _levelText = nullptr;
    Node* _notificationGrp = nullptr;
    ReactiveButton* _button = nullptr;
    /// Only the wide sockets of the jewels panel have these.
    IfPresent<Label> _descriptionText;
    IfPresent<Widget> _canvasGroup;
    Node* _lockGrp = nullptr;

    COMPONENT(JewelSlotView, _icon, _background, _focusIcon, _plusIcon, _levelGrp, _backgroundLevel, _levelText,
              _notificationGrp, _button, _descriptionText, _canvasGroup, _lockGrp);
};

/// A socket drawn on an item: an empty one is plain with a white plus, a level is not shown, and a closed one is not
/// drawn at all.
class JewelEquipmentSlotView final : public JewelSlotView {
public:
    void SetRarity(EquipmentRarity rarity) override;
    void SetupJewel(const JewelData& data, int level) override;
    void SetIsUnlocked(bool isUnlocked) override;

    COMPONENT(JewelEquipmentSlotView);
};

/// The worn item of one equipment slot and its row of sockets, on the jewels panel.
class EquipmentJewelsView final : public Component {
public:
    brackwold::EquipmentType EquipmentType() const { return _equipmentType; }
    /// In the order of the sockets' rarities.
    const std::vector<JewelSlotView*>& Slots() const { return _slots; }
    void SetRarity(EquipmentRarity rarity);
    void SetNotUsed();

private:
    const SpritesConfig& _sprites = Inject();

    brackwold::EquipmentType _equipmentType{};
    std::vector<JewelSlotView*> _slots;
    Image* _bgRarity = nullptr;

    COMPONENT(EquipmentJewelsView, _equipmentType, _slots, _bgRarity);
};

} // namespace brackwold
