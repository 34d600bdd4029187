/*
 * Merges the JSON files of a config name into one document, reads it into a fresh value and caches
 * that with the assets.
 */
#include "engine/assets/config.h"

#include "base/json/config_document.h"

namespace brackwold {
namespace {

constexpr std::string_view Suffix = ".json";

struct ConfigCache {
    explicit ConfigCache(Assets&) {}

    // The type is part of the key, so one name read as two types gives two separate values.
    std::map<std::pair<std::string, const ValueType*>, std::shared_ptr<void>> Values;
};

std::vector<std::string> FilesOf(const Assets& assets, std::string_view name) {
    const std::string folder = "config/" + std::string(name);
    const std::string mainFile = folder + std::string(Suffix);
    std::vector<std::string> files = assets.List(folder, Suffix);
    if (assets.Exists(mainFile))
        files.insert(files.begin(), mainFile);
    if (files.empty())
        throw ContentError(mainFile, "there is no such file, and no folder in its place");
    return files;
}

} // namespace

const void* LoadConfigValue(Assets& assets, std::string_view name, const ValueType& type,
                            std::shared_ptr<void> (*create)()) {
    std::shared_ptr<void>& cached = assets.Shared<ConfigCache>().Values[{std::string(name), &type}];
    if (!cached) {
        ConfigDocument document;
        for (const std::string& file : FilesOf(assets, name))
            document.Add(file, assets.Read(file));

        const Assets::Loading loading(assets);
        std::shared_ptr<void> value = create();
        document.Read(type, value.get());
        // Stored only after a successful read; a failure leaves the slot null, and the next call
        // reads again.
        cached = std::move(value);
    }
    return cached.get();
}

} // namespace brackwold
