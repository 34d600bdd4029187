#pragma once

#include "base/math/color.h"
#include "engine/render/sprite_ref.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

class Image;
class Label;
class ParticleEmitter;
class ReactiveButton;
class Widget;
struct WeaponsmithUpgradeOption;
struct WeaponsmithOptionDisplay;

/// A bar that joins the options of the forge tree, filled once its level is bought.
class WeaponProgressBarLevel final : public Component {
public:
    void SetFill(float fill);

private:
    Image* _fillRect = nullptr;

    COMPONENT(WeaponProgressBarLevel, _fillRect);
};

/// The star at the side of a forge level, filled once it is bought.
class WeaponStarView final : public Component {
public:
    void SetBought(bool bought);

private:
    SpriteRef _filledStar;
    SpriteRef _emptyStar;
    Image* _starImage = nullptr;

    COMPONENT(WeaponStarView, _filledStar, _emptyStar, _starImage);
};

/// One option of the forge tree. Its look says what the option reaches: the weapon, the evolution (and whether it
/// unlocks it), or every weapon and the hero.
class WeaponUpgradeStatView final : public Component {
public:
    void Setup(const WeaponsmithUpgradeOption& option, const WeaponsmithOptionDisplay& display);
    void SetActive(bool active);
    void SetBought(bool bought);
    void SetSelected(bool selected);
    ReactiveButton& Button() const { return *_statButton; }

private:
    struct Theme {
        SpriteRef Active;
        SpriteRef Inactive;
        SpriteRef Glow;
        Color ActiveColor;
        Color InactiveColor;
    };

    SpriteRef _buttonEvoActive;
    SpriteRef _buttonEvoInactive;
    SpriteRef _buttonEvoGlow;
    SpriteRef _buttonPowerActive;
    SpriteRef _buttonPowerInactive;
    SpriteRef _buttonPowerGlow;
    SpriteRef _buttonPowerEvoActive;
    SpriteRef _buttonPowerEvoInactive;
    SpriteRef _buttonPowerEvoGlow;
    SpriteRef _buttonAllActive;
    SpriteRef _buttonAllInactive;
    SpriteRef _buttonAllGlow;
    Color _iconActive = Color::White();
    Color _iconInactive = Color::White();
    Color _iconActiveEvo = Color::White();
    Color _iconInactiveEvo = Color::White();
    Color _iconActiveAll = Color::White();
    Color _iconInactiveAll = Color::White();
    Color _iconActivePowerEvo = Color::White();
    Color _iconInactivePowerEvo = Color::White();
    Image* _glowImage = nullptr;
    Image* _backgroundImage = nullptr;
    Image* _iconImage = nullptr;
    Node* _iconLock = nullptr;
    ReactiveButton* _statButton = nullptr;
    Label* _statName = nullptr;
    IfPresent<ParticleEmitter> _particleSystem;
    Theme _theme;

    COMPONENT(WeaponUpgradeStatView, _buttonEvoActive, _buttonEvoInactive, _buttonEvoGlow, _buttonPowerActive,
              _buttonPowerInactive, _buttonPowerGlow, _buttonPowerEvoActive, _buttonPowerEvoInactive,
              _buttonPowerEvoGlow, _buttonAllActive, _buttonAllInactive, _buttonAllGlow, _iconActive, _iconInactive,
              _iconActiveEvo, _iconInactiveEvo, _iconActiveAll, _iconInactiveAll, _iconActivePowerEvo,
              _iconInactivePowerEvo, _glowImage, _backgroundImage, _iconImage, _iconLock, _statButton, _statName,
              _particleSystem);
};

/// One level of the forge tree: one or two options, the bars that join them, and its star.
class WeaponUpgradeRowView final : public Component {
public:
    /// The second may be null.
    void Setup(const WeaponsmithUpgradeOption& first, const WeaponsmithOptionDisplay& firstDisplay,
               const WeaponsmithUpgradeOption* second, const WeaponsmithOptionDisplay* secondDisplay);
    /// -1 clears both.
    void SetSelectedStatIndex(int index);
    void SetActiveOption(int index);
    void IsLevelBought(bool bought);
    WeaponUpgradeStatView& Left() const { return *_weaponUpgradeStatViewLeft; }
    WeaponUpgradeStatView& Right() const { return *_weaponUpgradeStatViewRight; }

private:
    WeaponProgressBarLevel* _progressBarLeft = nullptr;
    WeaponProgressBarLevel* _progressBarRight = nullptr;
    bool _hasVertical = false;
    WeaponProgressBarLevel* _progressBarVertical = nullptr;
    WeaponUpgradeStatView* _weaponUpgradeStatViewLeft = nullptr;
    WeaponUpgradeStatView* _weaponUpgradeStatViewRight = nullptr;
    WeaponStarView* _weaponStarView = nullptr;

    COMPONENT(WeaponUpgradeRowView, _progressBarLeft, _progressBarRight, _hasVertical, _progressBarVertical,
              _weaponUpgradeStatViewLeft, _weaponUpgradeStatViewRight, _weaponStarView);
};

/// The forge ladder, the highest level on top. Its rows are listed from the top.
class WeaponUpgradeTreeView final : public Component {
public:
    int Rows() const { return static_cast<int>(_upgradeRows.size()); }
    /// Counted from 1, at the bottom.
    WeaponUpgradeRowView& Row(int level) const { return *_upgradeRows.at(_upgradeRows.size() - level); }

private:
    std::vector<WeaponUpgradeRowView*> _upgradeRows;

    COMPONENT(WeaponUpgradeTreeView, _upgradeRows);
};

} // namespace brackwold
