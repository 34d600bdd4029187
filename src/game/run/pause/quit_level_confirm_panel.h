#pragma once

#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class GameplayHudView;
class GameplayPauseMenuView;
class ILevelModel;
class ILevelPaymentModel;
class ItemCatalog;
class ILevelPresenter;
class Label;

class QuitLevelConfirmPanelView final : public PanelView {
public:
    Label* DescriptionText = nullptr;
    ReactiveButton* ConfirmButton = nullptr;
    ReactiveButton* StayButton = nullptr;

    COMPONENT(QuitLevelConfirmPanelView, DescriptionText, ConfirmButton, StayButton);
};

/// Asks before a run is given up, and says what the run's entry comes to: lost, or given back at the very start.
class QuitLevelConfirmPanelPresenter final : public PanelPresenter<QuitLevelConfirmPanelView> {
    void InitializeView() override;
    void OnBeforeOpen() override;
    void Confirm();

    ILevelModel& _level = Inject();
    const ILevelPaymentModel& _payment = Inject();
    const ItemCatalog& _catalog = Inject();
    ILevelPresenter& _levelPresenter = Inject();
    GameplayHudView& _hud = Inject();
    GameplayPauseMenuView& _menu = Inject();
};

} // namespace brackwold
