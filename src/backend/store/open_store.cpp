#include "backend/store/open_store.h"

#include "backend/store/postgres_store.h"
#include "backend/store/sqlite_store.h"

namespace brackwold {

std::unique_ptr<IBackendStore> OpenBackendStore(const std::string& database, IFileSystem& dataFolder,
                                                const IClock& clock, int connections, SchemaUse schema) {
    if (database.empty())
        return std::make_unique<SqliteStore>(dataFolder, "backend.sqlite", clock, OutageTimes{}, schema);
    // The operators' tools wait for their database as long as it takes: a long listing is no outage.
    return std::make_unique<PostgresStore>(database, connections, OutageTimes{}, schema, PostgresStore::NoBound);
}

} // namespace brackwold
