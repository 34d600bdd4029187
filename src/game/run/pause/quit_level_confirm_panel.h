#pragma once

#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class GameplayHudView;
class GameplayPauseMenuView;
class ILevelModel;
class ILevelPresenter;
class Label;

class QuitLevelConfirmPanelView final : public PanelView {
public:
    Label* DescriptionText = nullptr;
    ReactiveButton* ConfirmButton = nullptr;
    ReactiveButton* StayButton = nullptr;

    COMPONENT(QuitLevelConfirmPanelView, DescriptionText, ConfirmButton, StayButton);
};

/// Asks before a run is given up.
class QuitLevelConfirmPanelPresenter final : public PanelPresenter<QuitLevelConfirmPanelView> {
    void InitializeView() override;
    void Confirm();

    ILevelModel& _level = Inject();
    ILevelPresenter& _levelPresenter = Inject();
    GameplayHudView& _hud = Inject();
    GameplayPauseMenuView& _menu = Inject();
};

} // namespace brackwold
