#pragma once

#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class ILevelStateModel;
class ModifierListView;

class InGameModifiersPanelView final : public PanelView {
public:
    ModifierListView* Modifiers = nullptr;

    COMPONENT(InGameModifiersPanelView, Modifiers);
};

/// Lists the blessings and curses of the run, which never change while it lasts.
class InGameModifiersPanelPresenter final : public PanelPresenter<InGameModifiersPanelView> {
    void InitializeView() override;

    ILevelStateModel& _levelState = Inject();
};

} // namespace brackwold
