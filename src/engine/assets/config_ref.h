#pragma once

#include "base/log/log.h"
#include "base/tasks/task.h"
#include "engine/assets/assets.h"
#include "engine/assets/config_library.h"

namespace brackwold {

/// Names a record of its own under assets/config that is read only when it is needed: a season's theme, an area's
/// background. In JSON and XML it is that plain name. What it loads is kept for the process, so nothing is released.
template <class T>
struct ConfigRef {
    std::string Name;

    /// False for "none".
    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const ConfigRef&) const = default;

    /// Throws when the record is missing or broken.
    const T& Load(Assets& assets) const { return assets.Shared<ConfigLibrary>().Get<T>(Name); }

    std::string ToStored() const { return Name; }
    static ConfigRef FromStored(const std::string& name) {
        if (Assets* assets = Assets::BeingLoaded(); assets && !name.empty()) {
            ConfigLibrary& library = assets->Shared<ConfigLibrary>();
            if (!library.Exists(name))
                throw std::runtime_error(fmt::format("there is no config '{}'", name));
            library.Declare<T>(name);
        }
        return {name};
    }
};

/// `Load` for a coroutine. An empty reference is logged as an error and yields null.
template <class T>
Task<const T*> LoadAssetAsyncSafe(Assets* assets, ConfigRef<T> reference, CancellationToken token = {}) {
    token.ThrowIfCancellationRequested();
    if (!reference) {
        LogError("AssetReferenceT<{}> is not valid: {}", TypeIdOf<T>->Name(), reference.Name);
        co_return nullptr;
    }
    co_return &reference.Load(*assets);
}

} // namespace brackwold
