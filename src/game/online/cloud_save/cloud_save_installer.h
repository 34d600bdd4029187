#pragma once

namespace brackwold {

class Container;

/// In the root scope, beside the savegame service.
void InstallCloudSaveService(Container& container);
/// In the savegame scope: the uploads and the conflict panel, made anew with every savegame.
void InstallCloudSave(Container& container);

} // namespace brackwold
