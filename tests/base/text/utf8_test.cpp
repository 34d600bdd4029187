#include "base/text/utf8.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();)
        characters += DecodeUtf8(text, at);
    return characters;
}

TEST(Utf8, ReadsAndWritesCharactersOfEveryLength) {
    std::string text;
    for (const char32_t character : std::u32string_view(U"aé€🗡"))
        AppendUtf8(text, character);
    EXPECT_EQ(text, "aé€🗡");
    EXPECT_EQ(Decode(text), U"aé€🗡");
}

TEST(Utf8, ReplacesEachByteOfABrokenCharacterAndGoesOn) {
    // A lone trail byte, a cut-off character, an overlong "<", a surrogate, a value past the last, no lead at all.
    for (const std::string broken : {"\x80", "\xe2\x82", "\xc0\xbc", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
        const std::u32string replaced(broken.size(), ReplacementCharacter);
        EXPECT_EQ(Decode(broken), replaced);
        EXPECT_EQ(Decode(broken + "z"), replaced + U"z");
    }
}

} // namespace
} // namespace brackwold
