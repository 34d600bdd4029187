#include "game/ui/format/empty_slots.h"

#include <algorithm>
#include <cstddef>
#include <regex>

namespace brackwold::Formatter {

std::optional<std::string> FindEmptySlot(std::string_view shown) {
    // An unfilled slot; a line whose first word is lower-case after spaces, where a name stood; a space, or nothing,
    // between a word or a colon and the stop that ended the sentence after a name.
    static const std::regex Empty(R"(\{\d+\}|(^|\n) +[a-z]+[ .,;!?]|[A-Za-z:] [.,;](?= |$|\n))");
    const std::string text(shown);
    std::smatch match;
    if (!std::regex_search(text, match, Empty))
        return std::nullopt;
    const auto from = std::max<std::ptrdiff_t>(0, match.position(0) - 12);
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(match.position(0) - from) + 24);
}

} // namespace brackwold::Formatter
