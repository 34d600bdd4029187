#include "game/online/cloud/baked_bundles.h"

#include "engine/assets/assets.h"

#include <fmt/format.h>

namespace brackwold {

bool BakedBundles::Exists(std::string_view path) {
    return _assets.Exists(InStore(path));
}

std::optional<std::string> BakedBundles::Read(std::string_view path) {
    try {
        if (!Exists(path))
            return std::nullopt;
        return _assets.Read(InStore(path));
    } catch (const std::exception& error) {
        throw FileError(error.what());
    }
}

std::vector<std::string> BakedBundles::List(std::string_view folder) {
    return _assets.List(InStore(folder));
}

void BakedBundles::Refuse(std::string_view path) {
    throw FileError(fmt::format("The baked bundles cannot be changed: {}", path));
}

} // namespace brackwold
