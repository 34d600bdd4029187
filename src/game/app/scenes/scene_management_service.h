#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/app/scenes/i_scene_management_service.h"

#include <memory>

namespace brackwold {

class IAudioService;
class ILogger;
class IPanelManagementService;
class IPauseService;
class IPerformanceTelemetryService;
class IRaycastBlockerService;
class IRaycastMaskBlockerService;
class ISavegameService;
class IScreenTransitionService;
class LoadingScreenView;
class RenderSystem;

/// Owns the scopes below the root, and is the only code that begins and ends them.
///
/// A load that fails is logged and uncovers the screen. If it was that of a run, the player is taken to the main
/// screen.
class SceneManagementService final : public ISceneManagementService, public TaskOwner {
public:
    /// The first load, behind the boot screen, which it takes away.
    Task<> LoadInitialScene(LoadingScreenView* bootScreen);

    /// Null when it could not be started.
    Container* SavegameScope() const { return _savegameScope.get(); }

    void SwitchToGameplayScene() override { Switch(SceneIndex::Gameplay).Forget(); }
    void SwitchToMainScene() override { Switch(SceneIndex::Main).Forget(); }
    void ReloadSavegameScene() override { Switch(SceneIndex::Savegame).Forget(); }
    bool Loading() const override { return _isLoading; }
    Observable<Unit> OnSceneSwitchStarted() const override { return _switchStarted; }
    Observable<SceneIndex> OnSceneInitialized() const override { return _initialized; }
    const ReactiveProperty<SceneIndex>& CurrentSceneIndex() const override { return _current; }

private:
    using Scope = std::shared_ptr<Container>;

    /// `Savegame` stands for a new savegame scope, and then the first scene that it calls for.
    Task<> Switch(SceneIndex target);
    Task<> Load(SceneIndex target, LoadingScreenView* cover);
    void Unload(SceneIndex target);
    void ResetServices();
    std::optional<SceneIndex> TryOpen(SceneIndex target);
    SceneIndex Open(SceneIndex target);

    Container& _root = Inject();
    ILogger& _logger = Inject();
    IAudioService& _audio = Inject();
    IRaycastBlockerService& _blocker = Inject();
    IRaycastMaskBlockerService& _maskBlocker = Inject();
    IPanelManagementService& _panels = Inject();
    IPauseService& _pause = Inject();
    IPerformanceTelemetryService& _telemetry = Inject();
    RenderSystem& _render = Inject();
    IScreenTransitionService& _transition = Inject();
    Lazy<ISavegameService> _savegames;
    Subject<Unit> _switchStarted;
    Subject<SceneIndex> _initialized;
    ReactiveProperty<SceneIndex> _current{SceneIndex::Root};
    Scope _savegameScope;
    Scope _playableScope;
    bool _isLoading = false;
};

} // namespace brackwold
