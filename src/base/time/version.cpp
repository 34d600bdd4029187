/*
 * Reads and writes dotted versions, where -1 marks a number that was not given.
 */
#include "base/time/version.h"

#include "base/time/time_scanner.h"

#include <limits>

#include <fmt/format.h>

namespace brackwold {

std::optional<Version> Version::TryParse(std::string_view text) {
    constexpr int Max = std::numeric_limits<int>::max();
    TimeScanner scanner(text);
    // Braces fix the order of evaluation from left to right, so Major is read before Minor.
    Version version{scanner.Number(Max), scanner.NumberAfter('.', Max)};
    if (scanner.Accept('.'))
        version.Build = scanner.Number(Max);
    // Without a build number no point is left here, so Revision cannot be set alone.
    if (scanner.Accept('.'))
        version.Revision = scanner.Number(Max);
    return scanner.Succeeded() ? std::optional(version) : std::nullopt;
}

Version Version::FromStored(const std::string& text) {
    return ParseOrThrow<Version>(text, "a version");
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", Major, Minor);
    for (const int number : {Build, Revision})
        if (number >= 0)
            text += fmt::format(".{}", number);
    return text;
}

} // namespace brackwold
