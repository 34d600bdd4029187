/*
 * Converts ranges to and from stored text, so that what `ToStored` writes `FromStored` reads back.
 */
#include "engine/particles/particle_range.h"

#include <charconv>

namespace brackwold {

std::string ParticleRange::ToStored() const {
    return fmt::format("{}..{}", Low, High);
}

// Without dots, one number fills both ends: "0.5" gives 0.5 and 0.5.
ParticleRange ParticleRange::FromStored(const std::string& text) {
    const auto parse = [&](std::string_view part) {
        float value = 0;
        const auto [end, error] = std::from_chars(part.begin(), part.end(), value);
        // The number must fill its part, so "0.5x" and the empty end of "0.3.." throw.
        if (error != std::errc{} || end != part.end())
            throw std::invalid_argument(fmt::format("\"{}\" is neither a number nor a range like 0.3..0.8", text));
        return value;
    };
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos)
        return parse(text);
    return {parse(text.substr(0, dots)), parse(text.substr(dots + 2))};
}

} // namespace brackwold
