#pragma once

#include "base/inject/type_id.h"
#include "base/records/type_of.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brackwold {

class Assets;

/// The tuning under assets/config, read strictly into records and kept for the process. Get it from `Assets::Shared`.
/// Game code goes through `BindConfig`, `LoadConfig` and `ConfigRef`.
class ConfigLibrary {
public:
    explicit ConfigLibrary(Assets& assets) : _assets(assets) {}

    /// Throws `ContentError` or `DataError`.
    template <class T>
    const T& Get(const std::string& name) {
        return *static_cast<const T*>(Load(name, KindOf<T>()));
    }

    /// Says that the name is read as a T, without reading it yet.
    template <class T>
    void Declare(const std::string& name) {
        Declare(name, KindOf<T>());
    }

    bool Exists(const std::string& name) const { return !FilesOf(name).empty(); }

    /// Reads all that was declared so far. Returns a message for each failure, and for each file that nothing reads.
    std::vector<std::string> Check();

private:
    struct Kind {
        TypeId Id;
        TypeGetter Type;
        std::shared_ptr<void> (*Create)();
    };
    struct Entry {
        Kind RecordKind;
        std::shared_ptr<void> Value;
    };

    template <class T>
    static Kind KindOf() {
        return {TypeIdOf<T>, &TypeOf<T>, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
    }

    Entry& Declare(const std::string& name, const Kind& kind);
    const void* Load(const std::string& name, const Kind& kind);
    std::vector<std::string> FilesOf(const std::string& name) const;

    Assets& _assets;
    std::multimap<std::string, Entry> _entries;
};

} // namespace brackwold
