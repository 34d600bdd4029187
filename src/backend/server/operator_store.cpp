#include "backend/server/operator_store.h"

#include "backend/server/server_settings.h"
#include "backend/store/open_store.h"

#include <stdexcept>

namespace brackwold {

namespace {

std::string DatabaseOf(const std::optional<std::string>& settingsPath, const std::optional<std::string>& dataDir) {
    if (settingsPath.has_value() == dataDir.has_value())
        throw std::invalid_argument(
            "name the shared database with --settings, or a game's data folder with --data-dir");
    if (!settingsPath)
        return "";
    std::string database = LoadServerSettings(*settingsPath).Config.Database;
    if (database.empty())
        throw std::invalid_argument("the settings name no shared database");
    return database;
}

} // namespace

OperatorStore::OperatorStore(const std::optional<std::string>& settingsPath, const std::optional<std::string>& dataDir,
                             const IClock& clock)
    : _folder(dataDir.value_or(".")) {
    const std::string database = DatabaseOf(settingsPath, dataDir);
    _store = OpenBackendStore(database, _folder, clock, 1);
}

} // namespace brackwold
