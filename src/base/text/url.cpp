/*
 * Converts text to and from percent escapes, and brackets IPv6 hosts. Both directions work on
 * bytes, so a UTF-8 character gets one escape for each of its bytes: é gives %c3%a9.
 */
#include "base/text/url.h"

#include <fmt/format.h>

namespace brackwold {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view Reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // Covers control characters, the space, DEL and the bytes of non-ASCII characters, which
        // could compare as negative without the cast.
        if (byte <= ' ' || byte > '~' || Reserved.find(character) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}

std::string HostInUrl(std::string_view host) {
    // A colon is taken as the mark of an IPv6 address, so the host must come without a port.
    if (host.find(':') == std::string_view::npos)
        return std::string(host);
    return fmt::format("[{}]", host);
}

std::optional<std::string> UnescapeUrl(std::string_view text) {
    const auto digit = [](char character) -> int {
        if (character >= '0' && character <= '9')
            return character - '0';
        if (character >= 'a' && character <= 'f')
            return character - 'a' + 10;
        if (character >= 'A' && character <= 'F')
            return character - 'A' + 10;
        return -1;
    };
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        // Both digits must lie inside the text: for "%2", i + 2 is 2, which is not below the size,
        // so the result is none.
        const int high = i + 2 < text.size() ? digit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? digit(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return plain;
}

} // namespace brackwold
