#pragma once

#include <string>

namespace brackwold {

/// Names a sprite by its path under assets/art, as in "icons/crossbow". In JSON and XML it is that plain text.
struct SpriteRef {
    std::string Name;

    SpriteRef() = default;
    SpriteRef(const char* name) : Name(name) {}
    SpriteRef(std::string name) : Name(std::move(name)) {}

    /// False for "no sprite".
    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const SpriteRef&) const = default;

    std::string ToStored() const { return Name; }
    /// While assets are being loaded, throws for a name that they lack.
    static SpriteRef FromStored(const std::string& name);
};

} // namespace brackwold
