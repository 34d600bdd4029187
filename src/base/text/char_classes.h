#pragma once

// Rough classes of characters for what players may type, without a Unicode database. Letters and digits cover the
// scripts that the game's languages and their neighbours write; marks, punctuation, symbols and emoji are none.
namespace brackwold {

/// A letter or a decimal digit of any of those scripts.
bool IsLetterOrDigit(char32_t character);
/// The ten ASCII digits.
constexpr bool IsDecimalDigit(char32_t character) {
    return character >= '0' && character <= '9';
}
/// A space of any width; no control character counts, not even a tab or a line break.
bool IsSpace(char32_t character);

} // namespace brackwold
