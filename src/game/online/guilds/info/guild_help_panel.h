#pragma once

#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

/// How guild missions work, in words and pictures that the template holds.
class GuildHelpPanelView final : public PanelView {
    COMPONENT(GuildHelpPanelView);
};

class GuildHelpPanelPresenter final : public PanelPresenter<GuildHelpPanelView> {};

} // namespace brackwold
