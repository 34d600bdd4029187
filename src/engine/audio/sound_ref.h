#pragma once

#include <string>

namespace brackwold {

/// Names a sound of assets/audio, as in "bomb_hit" or "music/menu". In JSON and XML it is that plain text.
struct SoundRef {
    std::string Name;

    SoundRef() = default;
    SoundRef(const char* name) : Name(name) {}
    SoundRef(std::string name) : Name(std::move(name)) {}

    /// False for "no sound".
    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const SoundRef&) const = default;

    std::string ToStored() const { return Name; }
    /// Throws for an unknown name while content is being loaded.
    static SoundRef FromStored(const std::string& name);
};

} // namespace brackwold
