/*
 * Parses markup and checks the format of its last character, the sprites it names and the text
 * that is left without its tags. What is no valid tag stays visible, and escaped text cannot act
 * as markup.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr float BaseSize = 40;

/// The format of the last character.
TextFormat FormatOf(std::string_view markup) {
    RichText text;
    text.Parse(markup, BaseSize);
    // The markup must show at least one character, since back() needs an element to return.
    return text.Formats.at(text.Elements.back().Format);
}

TEST(RichText, SizesCountFromTheLabelsOwn) {
    // Signed and percent sizes count from the label's 40, not from the tag around them: +10 within
    // 64 gives 50, not 74. Results are held between 1 and 2000.
    const std::pair<const char*, float> cases[] = {
        {"<size=64>x", 64},
        {"<size=+10>x", 50},
        {"<size=-0>x", 40},
        {"<size=--10>x", 30},
        {"<size=150%>x", 60},
        {"<size=64><size=+10>x", 50},
        {"<size=64><size=9></size>x", 64},
        {"<size=-500>x", 1},
        {"<size=1e30>x", 2000},
    };
    for (const auto& [markup, size] : cases)
        EXPECT_FLOAT_EQ(FormatOf(markup).Size, size) << markup;
    // An em is the size in force, so -0.25 of 80 is -20.
    EXPECT_FLOAT_EQ(FormatOf("<size=80><voffset=-0.25em>x").Rise, -20);
}

TEST(RichText, EachKindOfTagNestsOnItsOwn) {
    // A closing tag ends the last open one of its own kind, in any letter case, even where kinds
    // overlap. Green ends and red is left; the alpha stays open, and 0x33 of 255 is 0.2.
    const TextFormat format = FormatOf("<color=#f00><size=50><COLOR=#00FF00><alpha=#33></size></COLOR>x");
    EXPECT_EQ(format.Tint, Color::FromRgb(0xff0000));
    EXPECT_EQ(format.Size, BaseSize);
    EXPECT_FLOAT_EQ(format.Alpha, 0.2f);
}

TEST(RichText, ReadsQuotedValuesWithSpaces) {
    const TextFormat format = FormatOf(R"(<font="LilitaOne SDF" material="LilitaOne Outline">x)");
    EXPECT_EQ(format.Font, "LilitaOne SDF");
    EXPECT_TRUE(format.Outlined);

    RichText text;
    text.Parse(R"(<sprite="InlineSprites" name="Hero Shards-x" tint=1><sprite=3>)", BaseSize);
    ASSERT_EQ(text.Sprites.size(), 2u);
    // A name is the key where one is given; otherwise the tag's own value is, as in the second
    // sprite.
    EXPECT_EQ(text.Sprites[0].Key, "Hero Shards-x");
    EXPECT_TRUE(text.Sprites[0].Tinted);
    EXPECT_EQ(text.Sprites[1].Key, "3");
    EXPECT_FALSE(text.Sprites[1].Tinted);
}

TEST(RichText, ShowsWhatIsNoTagAndHidesStrayClosings) {
    const std::pair<const char*, const char*> cases[] = {
        {"a</color></size>b", "ab"},
        {"1 < 2 <color=red>> 0", "1 < 2 > 0"},
        {"<color=#12345>a<size=nan>", "<color=#12345>a<size=nan>"},
        {"<hero><><sprite><size=4", "<hero><><sprite><size=4"},
        {"a<BR>b\r\n", "a\nb\n"},
        {"a\xffz", "a\uFFFDz"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(StripRichText(markup), shown);
}

TEST(RichText, WhatAPlayerWroteCannotOpenOrCloseTags) {
    const std::string written = "</color><size=900><lt><sprite=1>hi<";
    // The written text ends in an open angle bracket, which would form a line break with the "br"
    // that follows if it were not escaped.
    const std::string markup = "<color=#f00>" + EscapeRichText(written) + "br>";
    EXPECT_EQ(StripRichText(markup), written + "br>");
    EXPECT_EQ(FormatOf(markup).Tint, Color::FromRgb(0xff0000));
}

} // namespace
} // namespace brackwold
