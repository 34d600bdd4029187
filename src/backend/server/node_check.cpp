#include "backend/server/node_check.h"

#include "backend/server/server_settings.h"
#include "backend/shared_token_seal.h"
#include "backend/store/open_store.h"
#include "backend/store/schema_steps.h"
#include "backend/token_seal.h"
#include "base/files/disk_file_system.h"
#include "base/time/system_clock.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Where a node without a shared database keeps its rows, in its working folder.
constexpr const char* NodeDatabaseFile = "backend.sqlite";

} // namespace

int RunNodeCheck(int count, char** arguments) {
    std::optional<std::string> settingsPath;
    for (int i = 1; i < count; ++i) {
        const std::string_view argument = arguments[i];
        if (argument != "--settings")
            throw std::invalid_argument(fmt::format("unknown argument {}", argument));
        if (i + 1 >= count)
            throw std::invalid_argument(fmt::format("{} needs a value", argument));
        settingsPath = arguments[++i];
    }
    if (!settingsPath)
        throw std::invalid_argument("--settings is missing");
    // The settings as a node reads them: one that a node would refuse is refused here.
    const ServerSettings settings = LoadServerSettings(*settingsPath);
    const std::string& database = settings.Config.Database;
    // A node on SQLite that has no file yet makes it as it starts, which this check must not do in its place.
    if (database.empty() && !std::filesystem::is_regular_file(NodeDatabaseFile)) {
        fmt::print("a node of this release can serve the database: {} is made as it starts\n", NodeDatabaseFile);
        return EXIT_SUCCESS;
    }
    const SystemClock clock;
    DiskFileSystem folder(std::filesystem::current_path());
    try {
        const std::unique_ptr<IBackendStore> store = OpenBackendStore(database, folder, clock, 1, SchemaUse::AsItIs);
        // A node does not start on a tokens' key that it cannot use.
        std::optional<std::string> key;
        store->Read([&](IStoreTransaction& transaction) { key = transaction.Secret(SharedTokenSeal::KeyName); });
        if (key && key->size() < TokenSeal::KeyBytes) {
            fmt::print(stderr,
                       "brackwold-server check: a node of this release cannot serve the database: its key of the "
                       "tokens' tags is {} characters, shorter than the {} of a key; renew it with brackwold-server "
                       "token-key renew\n",
                       key->size(), TokenSeal::KeyBytes);
            return EXIT_FAILURE;
        }
        fmt::print("a node of this release can serve the database: its schema is this release's\n");
    } catch (const StoreSchemaTooNew& error) {
        fmt::print(stderr, "brackwold-server check: a node of this release cannot serve the database: {}\n",
                   error.what());
        return EXIT_FAILURE;
    } catch (const StoreSchemaNotCurrent&) {
        // An earlier release's, or none: a node of this release takes it through the steps it lacks as it starts.
        fmt::print("a node of this release can serve the database: it migrates its schema as it starts\n");
    }
    return EXIT_SUCCESS;
}

} // namespace brackwold
