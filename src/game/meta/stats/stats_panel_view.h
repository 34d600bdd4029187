#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

/// One stat and its value.
class StatLineView final : public Component {
public:
    Image* Icon = nullptr;
    Label* Title = nullptr;
    Label* Content = nullptr;

    COMPONENT(StatLineView, Icon, Title, Content);
};

/// The list of the player's bonuses.
class StatsPanelView final : public PanelView {
public:
    Node* Content = nullptr;

    COMPONENT(StatsPanelView, Content);
};

} // namespace brackwold
