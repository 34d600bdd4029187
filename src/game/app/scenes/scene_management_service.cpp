#include "game/app/scenes/scene_management_service.h"

#include "base/frame/frame_loop.h"
#include "base/inject/container.h"
#include "base/log/log.h"
#include "base/tasks/waits.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/logging/i_logger.h"
#include "game/app/pause/i_pause_service.h"
#include "game/app/scenes/i_screen_transition_service.h"
#include "game/app/scenes/loading_screen_view.h"
#include "game/app/scopes/context_installers.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/performance/performance_telemetry_service.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/blockers/i_raycast_mask_blocker_service.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

namespace {

void EndScope(std::shared_ptr<Container>& scope) {
    if (!scope)
        return;
    scope->Dispose();
    ReleaseAtEndOfFrame(std::exchange(scope, nullptr));
}

void BeginScope(std::shared_ptr<Container>& scope, Container& parent, SceneIndex scene, void (*install)(Container&)) {
    scope = std::make_shared<Container>(&parent);
    try {
        Scene::Open(*scope, std::string(EnumName(scene)));
        install(*scope);
        scope->Start();
    } catch (...) {
        EndScope(scope);
        throw;
    }
}

/// A new player starts in the tutorial's run.
SceneIndex FirstSceneOf(Container& savegameScope) {
    const auto& tutorial = savegameScope.Resolve<ITutorialPersistence>();
    return tutorial.IntroTutorialCompleted() ? SceneIndex::Main : SceneIndex::Gameplay;
}

} // namespace

Task<> SceneManagementService::LoadInitialScene(LoadingScreenView* bootScreen) {
    _isLoading = true;
    return Load(SceneIndex::Savegame, bootScreen);
}

Task<> SceneManagementService::Switch(SceneIndex target) {
    if (_isLoading)
        co_return;
    auto& cover = Scene::Of(_root).Instantiate<LoadingScreenView>("app/loading_screen");
    _isLoading = true;
    _switchStarted.OnNext();
    // The logo's entrance takes its first step now, as the cover is drawn in this frame: begun a frame later, it would
    // show the whole logo once and then shrink it to where it grows from.
    const Task<> shown = cover.Show();

    // Whoever asked is most likely part of the scope that is about to end, so let their call return first.
    co_await NextFrame();
    co_await shown;
    RunGuarded("Leaving the scene", [&] { Unload(target); });
    co_await NextFrame();
    // The scene that ended is drawn no more: its pictures go now, rather than wait beside the next scene's while that
    // loads under the cover.
    _render.ReleaseOtherTexturesNextFrame();
    RunGuarded("Resetting the services", [&] { ResetServices(); });
    co_await Load(target, &cover);
}

void SceneManagementService::Unload(SceneIndex target) {
    // An open question is answered while whoever asked it still exists.
    _panels.CloseAllPanels();
    if (target != SceneIndex::Savegame)
        RunGuarded("Saving", [&] { _savegames->Save(); });
    EndScope(_playableScope);
    if (target == SceneIndex::Savegame)
        EndScope(_savegameScope);
}

void SceneManagementService::ResetServices() {
    _blocker.ClearAll();
    _maskBlocker.RemoveAll();
    _panels.CloseAllPanels();
    _transition.Reset();
    _audio.UnloadAudio();
}

Task<> SceneManagementService::Load(SceneIndex target, LoadingScreenView* cover) {
    _telemetry.StartLoading(target == SceneIndex::Gameplay ? TelemetryScene::GameplayScene
                            : target == SceneIndex::Main   ? TelemetryScene::MainScreenScene
                                                           : TelemetryScene::SavegameScene);
    std::optional<SceneIndex> opened = TryOpen(target);
    if (!opened && target != SceneIndex::Main && _savegameScope)
        opened = TryOpen(SceneIndex::Main);

    co_await NextFrame();
    co_await cover->Hide();
    cover->DestroyNode();
    // The loading screen's pictures, and those of the scene before, would stay in graphics memory until the budget
    // filled.
    _render.ReleaseOtherTexturesNextFrame();
    _isLoading = false;

    // The first scene has no predecessor whose pause could linger.
    if (_current.Value() != SceneIndex::Root)
        _pause.Unpause();
    _telemetry.FinishLoading();
    if (opened) {
        _initialized.OnNext(*opened);
        _current.Set(*opened);
    }
}

std::optional<SceneIndex> SceneManagementService::TryOpen(SceneIndex target) {
    try {
        return Open(target);
    } catch (...) {
        _logger.Exception();
        return std::nullopt;
    }
}

SceneIndex SceneManagementService::Open(SceneIndex target) {
    if (!_savegameScope)
        BeginScope(_savegameScope, _root, SceneIndex::Savegame, InstallSavegameContext);
    if (target == SceneIndex::Savegame)
        target = FirstSceneOf(*_savegameScope);
    BeginScope(_playableScope, *_savegameScope, target,
               target == SceneIndex::Gameplay ? InstallGameplayContext : InstallMainScreenContext);
    return target;
}

} // namespace brackwold
