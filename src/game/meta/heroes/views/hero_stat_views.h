#pragma once

#include "engine/scene/component.h"

namespace brackwold {

class Image;
class Label;
class ReactiveButton;
class Widget;
struct HeroUnlockableEffectData;

/// A stat with its icon, name and value.
class HeroPanelStatItemView final : public Component {
public:
    Image* Icon = nullptr;
    Label* Caption = nullptr;
    Label* Amount = nullptr;

    COMPONENT(HeroPanelStatItemView, Icon, Caption, Amount);
};

/// The icon of a core skill, with a level below it. That of an ultimate is golden.
class HeroAbilityIconView final : public Component {
public:
    enum class LockedLook { Faded, Tinted };

    void SetEffect(const HeroUnlockableEffectData& effect);
    void SetIsUnlocked(bool isUnlocked, LockedLook look);

    ReactiveButton* Tile = nullptr;
    Label* Level = nullptr;
    Node* Selection = nullptr;

private:
    Image* _frame = nullptr;
    Image* _icon = nullptr;
    Node* _lockMark = nullptr;

    COMPONENT(HeroAbilityIconView, Tile, Level, Selection, _frame, _icon, _lockMark);
};

/// What a hero gains at one level.
class HeroStatView final : public Component {
public:
    void SetEffect(const HeroUnlockableEffectData& effect);
    void SetIsUnlocked(bool isUnlocked);

    Label* Description = nullptr;

private:
    HeroAbilityIconView* _ability = nullptr;
    Node* _lockedMark = nullptr;
    Node* _unlockedMark = nullptr;

    COMPONENT(HeroStatView, Description, _ability, _lockedMark, _unlockedMark);
};

} // namespace brackwold
