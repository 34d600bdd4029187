#pragma once

#include "backend/store/i_backend_store.h"
#include "backend/store/schema_steps.h"
#include "base/files/disk_file_system.h"

#include <memory>
#include <optional>
#include <string>

namespace brackwold {

class IClock;

/// The rows that an operators' tool works on: the shared database that a server's settings name (a file readable by
/// its owner alone, so that reaching it is the operators' right), or a game's own `backend.sqlite` in its data folder.
class OperatorStore {
public:
    /// Throws invalid_argument unless exactly one of the two is given, when the settings name no shared database, or
    /// when the data folder holds no backend.sqlite (a game that never ran there). With SchemaUse::AsItIs, a database
    /// that no service has served, or an earlier release's, is refused and left as it is.
    OperatorStore(const std::optional<std::string>& settingsPath, const std::optional<std::string>& dataDir,
                  const IClock& clock, SchemaUse schema);

    IBackendStore& Store() { return *_store; }

private:
    DiskFileSystem _folder;
    std::unique_ptr<IBackendStore> _store;
};

} // namespace brackwold
