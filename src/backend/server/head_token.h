#pragma once

#include <optional>
#include <string_view>

namespace brackwold {

/// The token of an Authorization header's value, "Bearer" and the token; empty for any other scheme. The scheme's
/// name is matched in any case, as HTTP's are.
std::string_view BearerToken(std::string_view header);

/// What a request's head, read raw before the connection is served, says of its sign-in.
struct HeadToken {
    /// Whether the bytes hold the head whole, up to its blank line.
    bool Whole = false;
    /// Its bearer token, a view into the bytes: empty when it carries none.
    std::string_view Token;
};

/// Reads the head at the start of `bytes`: a request line and its fields, each line ended by CRLF, up to the blank
/// line. Only the Authorization field is looked at, its name in any case, the first one if there are more.
HeadToken ReadHeadToken(std::string_view bytes);

} // namespace brackwold
