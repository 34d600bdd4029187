#include "game/persistence/savegame_storage.h"

#include "base/files/i_file_system.h"
#include "base/time/i_clock.h"

#include <fmt/format.h>

namespace brackwold {

std::optional<std::string> SavegameStorage::Load() const {
    return _files.Read(_path);
}

void SavegameStorage::Save(std::string_view text) {
    if (_holdsUnreadable && _files.Exists(_path))
        MoveAside();
    _holdsUnreadable = false;
    _files.Write(_path, text);
}

void SavegameStorage::MoveAside() {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeSeconds();
    for (int number = 1;; ++number) {
        const std::string target = fmt::format("{}/{}_{}_{}", UnreadableFolder, now, number, _path);
        if (!_files.Exists(target))
            return _files.Move(_path, target);
    }
}

} // namespace brackwold
