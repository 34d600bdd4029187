#pragma once

#include <optional>
#include <string>
#include <string_view>

// Throughout this folder, bytes travel in strings.

namespace brackwold {

std::string ToBase64(std::string_view bytes);

/// White space is skipped. Gives nothing for any other text that is not padded base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

} // namespace brackwold
