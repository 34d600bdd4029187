#pragma once

#include "base/files/i_file_system.h"

namespace brackwold {

class Assets;

/// The bundles baked with the game's content, as the embedded service's bundle store: read only, below "bundles/", with
/// those that the bake made.
class BakedBundles final : public IFileSystem {
public:
    explicit BakedBundles(const Assets& assets) : _assets(assets) {}

    bool Exists(std::string_view path) override;
    std::optional<std::string> Read(std::string_view path) override;
    void Delete(std::string_view path) override { Refuse(path); }
    void Move(std::string_view from, std::string_view) override { Refuse(from); }
    std::vector<std::string> List(std::string_view folder) override;

private:
    void WriteInPlace(std::string_view path, std::string_view) override { Refuse(path); }
    [[noreturn]] static void Refuse(std::string_view path);
    static std::string InStore(std::string_view path) { return "bundles/" + Normalize(path); }
    /// The bundles that the bake makes from rules.
    static std::string Made(std::string_view path) { return "baked/bundles/" + Normalize(path); }

    const Assets& _assets;
};

} // namespace brackwold
