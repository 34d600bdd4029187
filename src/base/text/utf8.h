#pragma once

#include <string>
#include <string_view>

namespace brackwold {

inline constexpr char32_t ReplacementCharacter = 0xfffd;

/// Reads the character that starts at byte `at`, which must lie inside the text, and moves `at` past it. A byte that
/// starts no well-formed character gives `ReplacementCharacter` and is the only one skipped.
char32_t DecodeUtf8(std::string_view text, std::size_t& at);

void AppendUtf8(std::string& text, char32_t character);

} // namespace brackwold
