/*
 * Decides for one typed character at a time whether it enters a guild's name, description or
 * search text, answering the character or 0. Name and search share ValidateName with different
 * limits, and the validators keep no state between calls.
 */
#include "game/online/guilds/guild_text_validators.h"

#include "base/text/char_classes.h"

#include <algorithm>

namespace brackwold {

namespace {

/// The name's rule with a limit: letters and digits, and a space only between two characters that are no spaces.
char32_t ValidateName(std::u32string_view text, int caret, char32_t typed, int maxLength) {
    if (static_cast<int>(text.size()) >= maxLength)
        return 0;
    if (IsLetterOrDigit(typed))
        return typed;
    const auto at = static_cast<std::size_t>(caret);
    // The order of the tests keeps the index in range: at caret 0 nothing is read before it.
    const bool spaceBefore = caret > 0 && at <= text.size() && IsSpace(text[at - 1]);
    const bool spaceAfter = at < text.size() && IsSpace(text[at]);
    return IsSpace(typed) && caret > 0 && !spaceBefore && !spaceAfter ? typed : 0;
}

} // namespace

char32_t GuildNameValidator::Validate(std::u32string_view text, int caret, char32_t typed) {
    return ValidateName(text, caret, typed, MaxLength);
}

char32_t GuildDescriptionValidator::Validate(std::u32string_view text, int, char32_t typed) {
    if (static_cast<int>(text.size()) >= MaxCharacters)
        return 0;
    // Five lines hold four breaks, so a fifth break is refused.
    if (typed == U'\n' && std::ranges::count(text, U'\n') >= MaxLines - 1)
        return 0;
    return typed;
}

char32_t GuildSearchValidator::Validate(std::u32string_view text, int caret, char32_t typed) {
    const std::size_t hash = text.find(U'#');
    // With "Foo#123", 7 - 3 = 4 is below 5, so one last digit fits.
    if (hash != std::u32string_view::npos && static_cast<std::size_t>(caret) > hash)
        return text.size() - hash < MaxTagLength && IsDecimalDigit(typed) ? typed : 0;
    if (hash == std::u32string_view::npos && typed == U'#')
        return typed;
    return ValidateName(text, caret, typed, MaxLength);
}

} // namespace brackwold
