/*
 * Declares the resume panel's view, which holds the widgets, and its presenter, which decides
 * whether the panel appears and what it says. The presenter checks the stored run against the
 * dungeon, adventure and arena models, then leaves continuing to the level starter.
 */
#pragma once

#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class IAdventureModel;
class IArenaFeatureModel;
class ILevelPaymentModel;
class ILevelStarterModel;
class ILogger;
class IProgressPersistence;
class ITimeLimitedEventModel;
class PowerUpsInUseView;
struct PowerUpsConfig;
struct RunSavegame;

class RunResumePanelView final : public PanelView {
public:
    // These pointers start as null and the presenter uses them without a check, so they must be
    // set before InitializeView runs.
    ReactiveButton* ContinueButton = nullptr;
    ReactiveButton* AbortButton = nullptr;
    Label* Description = nullptr;
    Label* Health = nullptr;
    Label* Level = nullptr;
    PowerUpsInUseView* PowerUps = nullptr;

    COMPONENT(RunResumePanelView, ContinueButton, AbortButton, Description, Health, Level, PowerUps);
};

/// Offers an interrupted run when the main screen starts, or drops one that cannot be continued.
class RunResumePresenter final : public PanelPresenter<RunResumePanelView> {
    void Initialize() override;
    void InitializeView() override;

    // Looks at mode and event only; the stored power-ups are judged by FitsSlots.
    bool CanContinue(const RunSavegame& run) const;
    bool FitsSlots(const RunSavegame& run) const;
    std::string Whereabouts(const RunSavegame& run) const;

    const PowerUpsConfig& _powerUps = Inject();
    IAdventureModel& _adventure = Inject();
    IArenaFeatureModel& _arena = Inject();
    ILevelPaymentModel& _payment = Inject();
    ILevelStarterModel& _starter = Inject();
    ILogger& _logger = Inject();
    IProgressPersistence& _progress = Inject();
    ITimeLimitedEventModel& _dungeon = Inject();
};

} // namespace brackwold
