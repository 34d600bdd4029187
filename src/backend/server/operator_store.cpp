#include "backend/server/operator_store.h"

#include "backend/server/server_settings.h"
#include "backend/store/open_store.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Where a game's own service keeps its rows, in its data folder.
constexpr const char* GameDatabaseFile = "backend.sqlite";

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
                             const IClock& clock, SchemaUse schema)
    : _folder(dataDir.value_or(".")) {
    const std::string database = DatabaseOf(settingsPath, dataDir);
    // A folder that a game never ran in, as a mistyped one, would get a new, empty database, and its reports would
    // read as though no game had sent anything.
    if (dataDir && !std::filesystem::is_regular_file(std::filesystem::path(*dataDir) / GameDatabaseFile))
        throw std::invalid_argument(fmt::format(
            "{} holds no {}: --data-dir names the data folder of a game that has run", *dataDir, GameDatabaseFile));
    _store = OpenBackendStore(database, _folder, clock, 1, schema);
}

} // namespace brackwold
