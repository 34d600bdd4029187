#include "base/text/url.h"

#include <fmt/format.h>

namespace brackwold {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view Reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte > '~' || Reserved.find(character) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}

} // namespace brackwold
