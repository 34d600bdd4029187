/*
 * Turns each release that the backend reports into an update priority, and opens the new-version
 * panel at most once, when the scene allows it. Later releases can still change the priority.
 */
#include "game/app/update/default_update_service.h"

#include "base/tasks/waits.h"
#include "game/app/app_config.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/online/i_backend_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class NewVersionAvailablePanelView;

void DefaultUpdateService::Initialize() {
    _backend.Release()
        .IfNotNull()
        .Subscribe([this](const std::optional<ReleaseDto>& release) { Compare(*release); })
        .AddTo(_disposer);
}

void DefaultUpdateService::Compare(const ReleaseDto& release) {
    const bool isTooOld = _config.BundleVersion < release.MinimumVersionRequired;
    if (!isTooOld && _config.BundleVersion >= release.LatestLiveVersion)
        return;
    _priority = isTooOld ? UpdatePriorityType::Immediate : UpdatePriorityType::Flexible;
    // The flag is set before the wait, so a second release arriving meanwhile starts no second
    // panel.
    if (!std::exchange(_wasShown, true))
        ShowPanel().Forget();
}

bool DefaultUpdateService::CanShowPanel() const {
    // The panel lives in the savegame scope, and a switch would close it again.
    const SceneIndex scene = _scenes.CurrentSceneIndex().Value();
    if (scene == SceneIndex::Root || _scenes.Loading())
        return false;
    return scene == SceneIndex::Main || !_panels.AnyPanelsOpen().Value();
}

Task<> DefaultUpdateService::ShowPanel() {
    co_await AwaitUntil([this] { return CanShowPanel(); });
    _panels.Open<NewVersionAvailablePanelView>();
}

} // namespace brackwold
