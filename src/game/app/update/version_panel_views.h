#pragma once

#include "game/ui/panels/panel_view.h"

namespace brackwold {

class Label;

/// Sends the player to where the new version is.
class NewVersionAvailablePanelView final : public PanelView {
public:
    ReactiveButton* UpdateButton = nullptr;
    Label* UpdateText = nullptr;

    COMPONENT(NewVersionAvailablePanelView, UpdateButton, UpdateText);
};

/// Covers the game while the server has disabled it.
class GameBlockerPanelView final : public PanelView {
public:
    ReactiveButton* SupportButton = nullptr;

    COMPONENT(GameBlockerPanelView, SupportButton);
};

/// Greets the player after an update.
class UpdatePanelView final : public PanelView {
public:
    ReactiveButton* CommunityButton = nullptr;

    COMPONENT(UpdatePanelView, CommunityButton);
};

} // namespace brackwold
