/*
 * Binds the camera itself apart from the presenter that drives it during a run, so that each can
 * go into its own scope.
 */
#include "game/run/hud/camera/camera_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/run/hud/camera/camera_config.h"
#include "game/run/hud/camera/game_camera_view.h"
#include "game/run/hud/camera/gameplay_camera_presenter.h"

namespace brackwold {

void InstallCameras(Container& container) {
    // Created at once, not when something first asks for it.
    BindInterfacesToTemplate<GameCameraView, IGameCamera>(container, "app/game_camera").NonLazy();
}

void InstallGameplayCamera(Container& container) {
    BindConfig<CameraConfig>(container, "run/camera");
    container.BindInterfacesAsSingleTo<GameplayCameraPresenter, IGameplayCameraPresenter>();
}

} // namespace brackwold
