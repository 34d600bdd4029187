#pragma once

#include "backend/store/i_backend_store.h"
#include "backend/store/schema_steps.h"

#include <memory>
#include <string>

namespace brackwold {

class IClock;
class IFileSystem;

/// The store that the settings' Database names: SQLite in the data folder when it is empty, else PostgreSQL.
std::unique_ptr<IBackendStore> OpenBackendStore(const std::string& database, IFileSystem& dataFolder,
                                                const IClock& clock, int connections = 4,
                                                SchemaUse schema = SchemaUse::Migrate);

} // namespace brackwold
