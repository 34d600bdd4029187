/*
 * Reads and writes one savegame file, and moves a file marked unreadable aside before writing in
 * its place.
 */
#include "game/persistence/savegame_storage.h"

#include "base/files/i_file_system.h"
#include "base/files/unreadable_files.h"
#include "base/time/i_clock.h"
#include "game/persistence/savegame.h"

namespace brackwold {

std::optional<std::string> SavegameStorage::Load() const {
    return _files.Read(_path, SavegameConstants::MaxSavegameBytes);
}

void SavegameStorage::Save(std::string_view text) {
    if (_holdsUnreadable && _files.Exists(_path))
        MoveToUnreadable(_files, _path, _clock.UtcNow().ToUnixTimeSeconds());
    // Reached only when no move was needed or it succeeded. If the move throws, the mark stays,
    // nothing is written, and the next Save tries again.
    _holdsUnreadable = false;
    _files.Write(_path, text);
}

} // namespace brackwold
