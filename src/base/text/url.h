#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Makes UTF-8 text safe as a value in a link's query. A space becomes "%20", and hexadecimal digits are lower case.
std::string EscapeUrl(std::string_view text);

/// A host as a link names it: an IPv6 address goes in brackets, so that its colons are not taken for the port's.
std::string HostInUrl(std::string_view host);

/// Undoes EscapeUrl, and any other %XX escapes. None for a "%" without two hexadecimal digits after it.
std::optional<std::string> UnescapeUrl(std::string_view text);

} // namespace brackwold
