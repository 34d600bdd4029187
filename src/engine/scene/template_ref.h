#pragma once

#include <string>

namespace brackwold {

/// Names a template by its path under assets/templates, as in "weapons/arrow". In JSON and XML it is that plain text,
/// and must name a file that exists.
struct TemplateRef {
    std::string Name;

    TemplateRef() = default;
    TemplateRef(const char* name) : Name(name) {}
    TemplateRef(std::string name) : Name(std::move(name)) {}

    /// False for "no template".
    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const TemplateRef&) const = default;

    std::string ToStored() const { return Name; }
    static TemplateRef FromStored(const std::string& name);
};

} // namespace brackwold
