/*
 * Looks each bundle up under two asset folders, "bundles/" first and then "baked/bundles/", and
 * reports a failed read as a FileError.
 */
#include "game/online/cloud/baked_bundles.h"

#include "engine/assets/assets.h"

#include <fmt/format.h>

namespace brackwold {

bool BakedBundles::Exists(std::string_view path) {
    return _assets.Exists(InStore(path)) || _assets.Exists(Made(path));
}

std::optional<std::string> BakedBundles::Read(std::string_view path) {
    try {
        if (_assets.Exists(InStore(path)))
            return _assets.Read(InStore(path));
        if (_assets.Exists(Made(path)))
            return _assets.Read(Made(path));
        return std::nullopt;
    } catch (const std::exception& error) {
        throw FileError(error.what());
    }
}

std::vector<std::string> BakedBundles::List(std::string_view folder) {
    // Covers "bundles/" alone; a bundle that the bake made is found by its path, through Exists or
    // Read.
    return _assets.List(InStore(folder));
}

void BakedBundles::Refuse(std::string_view path) {
    throw FileError(fmt::format("The baked bundles cannot be changed: {}", path));
}

} // namespace brackwold
