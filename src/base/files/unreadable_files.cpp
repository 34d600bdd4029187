#include "base/files/unreadable_files.h"

#include "base/files/i_file_system.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

std::string MoveToUnreadable(IFileSystem& files, std::string_view path, std::int64_t unixSeconds) {
    // A file from a subfolder keeps the folder in its name, so that all of them lie side by side.
    std::string name(path);
    std::ranges::replace(name, '/', '_');
    for (int number = 1;; ++number) {
        std::string target = fmt::format("{}/{}_{}_{}", UnreadableFolder, unixSeconds, number, name);
        if (!files.Exists(target)) {
            files.Move(path, target);
            return target;
        }
    }
}

} // namespace brackwold
