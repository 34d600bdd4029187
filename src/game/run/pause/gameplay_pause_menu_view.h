/*
 * Holds the widgets of the pause menu and pairs the active state of its node with an observable
 * flag, which outsiders can read and subscribe to through the interface.
 */
#pragma once

#include "base/reactive/reactive_property.h"
#include "engine/scene/component.h"
#include "game/run/pause/i_pause_menu.h"

namespace brackwold {

class Label;
class PowerUpsInUseView;
class ReactiveButton;
class WaveProgressBarView;

/// The pause menu. It is a screen of the run and no managed panel, so panels open above it.
class GameplayPauseMenuView final : public Component, public IPauseMenu {
public:
    Label* PauseMenuText = nullptr;
    Label* ProgressText = nullptr;
    WaveProgressBarView* WaveProgressView = nullptr;
    Node* HardIcon = nullptr;
    PowerUpsInUseView* PowerUps = nullptr;
    ReactiveButton* ContinueBtn = nullptr;
    ReactiveButton* QuitBtn = nullptr;
    ReactiveButton* SettingsBtn = nullptr;
    ReactiveButton* InfoButton = nullptr;
    ReactiveButton* EvolutionsButton = nullptr;

    const ReactiveProperty<bool>& IsVisible() const override { return _isVisible; }
    // The node is switched before the flag is set, so observers that fill in the menu find it
    // already active.
    void SetVisible(bool visible) {
        SetActive(visible);
        _isVisible.Set(visible);
    }

private:
    // Starts as true, so hiding the menu at start-up is a real change of value.
    ReactiveProperty<bool> _isVisible{true};

    COMPONENT(GameplayPauseMenuView, PauseMenuText, ProgressText, WaveProgressView, HardIcon, PowerUps, ContinueBtn,
              QuitBtn, SettingsBtn, InfoButton, EvolutionsButton);
};

} // namespace brackwold
