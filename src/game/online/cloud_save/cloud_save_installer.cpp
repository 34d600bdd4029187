/*
 * Registers the cloud save in two parts, so that the service can outlive the model, the panel and
 * the updater.
 */
#include "game/online/cloud_save/cloud_save_installer.h"

#include "game/online/cloud_save/cloud_save_conflict_panel.h"
#include "game/online/cloud_save/cloud_save_model.h"
#include "game/online/cloud_save/cloud_save_service.h"
#include "game/online/user/backend_metadata_updater.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallCloudSaveService(Container& container) {
    container.BindInterfacesAsSingleTo<CloudSaveService, ICloudSaveService, ICheatCloudSaveService>();
}

void InstallCloudSave(Container& container) {
    // A pending conflict and the stop after a newer cloud save live in this instance, so a new one
    // starts with neither.
    container.BindInterfacesAsSingleTo<CloudSaveModel, ICloudSaveModel>();
    BindPanel<CloudSaveConflictSelectionPanelPresenter>(container, "online/cloud_save/conflict_panel");
    container.BindInterfacesAsSingleTo<BackendMetadataUpdater>();
}

} // namespace brackwold
