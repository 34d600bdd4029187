#pragma once

#include "base/inject/inject.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"

namespace brackwold {

class IPanelManagementService;
class IProgressPersistence;
class IRaycastMaskBlockerService;
class IRewardTargetsService;
class IToasterMessageModel;
class MainScreenView;
class TutorialHintView;

/// Gives each feature's button its lock, its badge and its part in the tutorial.
class MainScreenButtons final : public IMainScreenButtons, public IInitializable {
public:
    void Initialize() override;
    MainScreenButton& Add(MainScreenButtonId id, TypeId panel, const MainScreenFeature& feature) override;
    MainScreenButton& Add(MainScreenButtonId id, std::function<void()> open, const MainScreenFeature& feature) override;

private:
    void SetupBadge(MainScreenButton& button, const MainScreenFeature& feature, const Observable<bool>& isUnlocked);
    void SetupTutorial(MainScreenButton& button, const std::vector<TutorialStepId>& steps);
    void RefreshHint();

    IDisposer& _disposer = Inject();
    MainScreenView& _view = Inject();
    TutorialHintView& _hint = Inject();
    IProgressPersistence& _progress = Inject();
    ITutorialModel& _tutorial = Inject();
    IPanelManagementService& _panels = Inject();
    IRaycastMaskBlockerService& _mask = Inject();
    IRewardTargetsService& _rewardTargets = Inject();
    IToasterMessageModel& _toaster = Inject();
    /// The buttons that a tutorial step is waiting on, with their hints. The mask has its hole over the last.
    std::vector<std::pair<MainScreenButton*, std::string>> _awaited;
};

} // namespace brackwold
