/*
 * Applies the chain from GetMigrations to one document, in place, starting after the version it
 * carries.
 */
#include "game/persistence/migrations/savegame_migrator.h"

#include "game/app/logging/i_logger.h"
#include "game/persistence/migrations/old_savegame.h"
#include "game/persistence/savegame.h"

namespace brackwold {

void SavegameMigrator::Migrate(Json& document) const {
    const OldSavegame save{StoredNode(document), _clock, _random};
    const int version = save.Document["Version"].Int();
    // The first step expects the version just before its own. An older document is logged, yet the
    // steps still run on it.
    if (version < GetMigrations().front().Version - 1) {
        _logger.Write(
            LogType::Error, "Missing savegame migration",
            fmt::format("Migrating from version {} to version {}", version, SavegameConstants::SavegameVersion));
    }
    for (const SavegameMigration& step : GetMigrations()) {
        if (step.Version <= version)
            continue;
        try {
            // Written before the step runs, so after a failure the document already bears the
            // failed step's version, and a second call would skip that step.
            save.Document.Set("Version", step.Version);
            step.Migrate(save);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Migration {}: {}", step.Version, error.what()));
        }
    }
}

} // namespace brackwold
