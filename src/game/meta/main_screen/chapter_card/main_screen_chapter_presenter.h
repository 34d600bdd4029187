/*
 * Links the chapter model to the main screen's chapter view. Initialize is the one public method;
 * after it the private methods run on button clicks and model changes. CelebrateNewArea is a
 * coroutine and can outlast the call that starts it, while the others finish before they return.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"

namespace brackwold {

class IHeroFeatureModel;
class ILinkOpener;
class IMainScreenChapterModel;
class IPanelManagementService;
class IProgressPersistence;
class IToasterMessageModel;
class MainScreenChapterView;
struct AppConfig;
struct AreaConfig;
struct EnergyConfig;

/// Shows the selected chapter and lets the player leaf through the unlocked ones.
class MainScreenChapterPresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    void SetupButtons();
    void SetupChapter(int chapter);
    std::string RecordText() const;
    void ShowNext();
    void ShowPrevious();
    void SetAsComingSoon(bool isComingSoon);
    // Tells whether the page may be opened from here, not whether it is showing; _isComingSoon
    // holds that.
    bool ShouldShowComingSoon() const;
    void RefreshArrows();
    Task<> CelebrateNewArea();

    IDisposer& _disposer = Inject();
    MainScreenChapterView& _view = Inject();
    const AppConfig& _app = Inject();
    const AreaConfig& _areas = Inject();
    const EnergyConfig& _energy = Inject();
    IMainScreenChapterModel& _model = Inject();
    IHeroFeatureModel& _heroes = Inject();
    ILinkOpener& _links = Inject();
    IPanelManagementService& _panels = Inject();
    IProgressPersistence& _progress = Inject();
    IToasterMessageModel& _toaster = Inject();
    bool _isComingSoon = false;
};

} // namespace brackwold
