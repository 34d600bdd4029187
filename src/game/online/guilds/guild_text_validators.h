#pragma once

#include <string_view>

// What a player may type into a guild's name, its description and the guild search, decided one character at a time
// before it goes in at the caret. Each returns the character to take it, or 0 to refuse it. The backend holds the
// same limits, and `playtest check` sees that they stay equal.
namespace brackwold {

/// Letters and digits of any script with single spaces between them, never first: 2 to 18 characters.
struct GuildNameValidator {
    static constexpr int MinLength = 2;
    static constexpr int MaxLength = 18;
    static char32_t Validate(std::u32string_view text, int caret, char32_t typed);
};

/// Anything, up to 220 characters on 5 lines.
struct GuildDescriptionValidator {
    static constexpr int MaxCharacters = 220;
    static constexpr int MaxLines = 5;
    static char32_t Validate(std::u32string_view text, int caret, char32_t typed);
};

/// A name part of up to 23 characters by the name's rule, then perhaps "#" and up to four digits of a tag.
struct GuildSearchValidator {
    static constexpr int MaxLength = 23;
    /// The "#" and its digits.
    static constexpr int MaxTagLength = 5;
    static char32_t Validate(std::u32string_view text, int caret, char32_t typed);
};

} // namespace brackwold
