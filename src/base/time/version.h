#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// A dotted version of two to four numbers. A number that is left out is -1, so 1.2 comes before 1.2.0.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    static std::optional<Version> TryParse(std::string_view text);
    std::string ToString() const;
    std::string ToStored() const { return ToString(); }
    static Version FromStored(const std::string& text);

    auto operator<=>(const Version&) const = default;
};

} // namespace brackwold
