/*
 * Finds the bearer token in a raw request head without copying: the views are narrowed step by
 * step, so the token returned lives only as long as the caller's bytes. ReadHeadToken walks the
 * lines and hands the field's trimmed value to BearerToken.
 */
#include "backend/server/head_token.h"

#include <cctype>
#include <cstddef>

namespace brackwold {

namespace {

bool SameInAnyCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size())
        return false;
    // The second text must be in lower case already, as only the first is folded; the cast keeps
    // bytes above 127 from reaching tolower as negative values.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i])
            return false;
    return true;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string_view BearerToken(std::string_view header) {
    constexpr std::string_view Scheme = "bearer";
    // The size is tested first, so that the index behind the scheme is within the header.
    if (header.size() <= Scheme.size() || header[Scheme.size()] != ' ' ||
        !SameInAnyCase(header.substr(0, Scheme.size()), Scheme))
        return {};
    header.remove_prefix(Scheme.size());
    while (header.starts_with(' '))
        header.remove_prefix(1);
    return header;
}

HeadToken ReadHeadToken(std::string_view bytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos)
        return {};
    HeadToken head{.Whole = true};
    // Past the request line, one field a line.
    std::string_view fields = bytes.substr(0, end + 2);
    // The view keeps the last field's CRLF, so each search for a line's end succeeds.
    fields.remove_prefix(fields.find("\r\n") + 2);
    while (!fields.empty()) {
        const std::size_t lineEnd = fields.find("\r\n");
        const std::string_view line = fields.substr(0, lineEnd);
        fields.remove_prefix(lineEnd + 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && SameInAnyCase(line.substr(0, colon), "authorization")) {
            head.Token = BearerToken(TrimSpaces(line.substr(colon + 1)));
            break;
        }
    }
    return head;
}

} // namespace brackwold
