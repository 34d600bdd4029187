#include "game/persistence/migrations/savegame_migrator.h"

#include "base/json/json_edit.h"
#include "game/persistence/savegame.h"

namespace brackwold {

void SavegameMigrator::Migrate(Json& document) const {
    if (GetValue<int>(document, "Version") != SavegameConstants::SavegameVersion)
        throw std::runtime_error("Missing savegame migration");
}

} // namespace brackwold
