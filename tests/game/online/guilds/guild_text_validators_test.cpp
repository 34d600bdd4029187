/*
 * Checks the guild text validators for names, descriptions and searches by typing into them one
 * character at a time. Each row of a table gives a starting text, a caret and the characters
 * typed, and the helper applies the validator's answers as an input field would. The result is
 * compared with the text expected.
 */
#include "game/online/guilds/guild_text_validators.h"

#include <string>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using Validator = char32_t (*)(std::u32string_view, int, char32_t);

/// Types each character at the caret as a field does, and returns what the field then holds.
std::u32string Type(Validator validate, std::u32string text, int caret, std::u32string_view typed) {
    // A validator accepts a character by returning it unchanged. On any other answer the text and
    // caret stay as they are, and typing goes on with the next character.
    for (const char32_t c : typed)
        if (validate(text, caret, c) == c)
            text.insert(static_cast<std::size_t>(caret++), 1, c);
    return text;
}

// Caret is an index into Text in whole code points, so an emoji counts as one. It must not exceed
// the text's length, or the insertion throws.
struct Case {
    const char* Name;
    Validator Validate;
    std::u32string Text;
    int Caret;
    std::u32string Typed;
    std::u32string Expected;
};

TEST(GuildTextValidatorsTest, KeepOnlyWhatTheRulesAllow) {
    const std::u32string eighteen(18, U'a');
    const std::u32string twentyThree(23, U'b');
    // Seven characters with three line breaks: the first break typed at the end opens the fifth
    // line, and the second is refused.
    const std::u32string fourLines = U"a\nb\nc\nd";
    const Case cases[] = {
        {"a name takes letters, digits and single spaces", &GuildNameValidator::Validate, U"", 0, U" Wolf  Pack 9",
         U"Wolf Pack 9"},
        {"a name takes letters of any script", &GuildNameValidator::Validate, U"", 0, U"Łódź Ведьмы 狼",
         U"Łódź Ведьмы 狼"},
        {"a name refuses punctuation, symbols and emoji", &GuildNameValidator::Validate, U"", 0, U"a.b!c#d😀e",
         U"abcde"},
        {"a name stops at 18", &GuildNameValidator::Validate, eighteen, 18, U"x", eighteen},
        {"a space beside a space is refused mid-text", &GuildNameValidator::Validate, U"ab cd", 3, U" ", U"ab cd"},
        {"a description takes anything", &GuildDescriptionValidator::Validate, U"", 0, U"Hi! 😀 #1", U"Hi! 😀 #1"},
        {"a description takes five lines and no more", &GuildDescriptionValidator::Validate, fourLines, 7, U"\ne\n",
         fourLines + U"\ne"},
        {"a description stops at 220", &GuildDescriptionValidator::Validate, std::u32string(220, U'z'), 220, U"y",
         std::u32string(220, U'z')},
        {"a search takes a tag of four digits", &GuildSearchValidator::Validate, U"", 0, U"Wolves#12345",
         U"Wolves#1234"},
        {"a tag takes no letter and no second hash", &GuildSearchValidator::Validate, U"W#1", 3, U"a#2", U"W#12"},
        {"a hash may come first", &GuildSearchValidator::Validate, U"", 0, U"#7", U"#7"},
        {"a hash may follow 23 characters", &GuildSearchValidator::Validate, twentyThree, 23, U"c#4",
         twentyThree + U"#4"},
        {"letters go in before an existing hash", &GuildSearchValidator::Validate, U"Wo#12", 2, U"lf", U"Wolf#12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Type(c.Validate, c.Text, c.Caret, c.Typed), c.Expected) << c.Name;
}

} // namespace
} // namespace brackwold
