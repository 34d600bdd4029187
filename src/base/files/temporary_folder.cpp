/*
 * Creates a uniquely named folder through mkdtemp, which replaces the X's in place, and removes it
 * without throwing, since an exception leaving a destructor ends the program.
 */
#include "base/files/temporary_folder.h"

#include "base/files/i_file_system.h"

#include <cstdlib>

namespace brackwold {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brackwold-XXXXXX";
    if (!mkdtemp(name.data()))
        throw FileError("Cannot create the temporary folder " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace brackwold
