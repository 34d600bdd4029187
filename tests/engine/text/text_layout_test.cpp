#include "base/text/utf8.h"
#include "engine/assets/assets.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TextLayout Measured(std::string_view markup, const TextStyle& style = {}) {
    TextLayout layout;
    layout.SetText(markup, style, Assets::Installed().Shared<FontLibrary>());
    return layout;
}

float WidthOf(std::string_view markup, const TextStyle& style = {}) {
    return Measured(markup, style).Measure().X;
}

TextLayout Arranged(std::string_view markup, Vec2 room, const TextStyle& style = {}) {
    TextLayout layout = Measured(markup, style);
    layout.Arrange({{}, room}, {0, 1});
    return layout;
}

/// The visible characters, with a slash between lines.
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    float baseline = layout.Elements().front().Position.Y;
    for (const PlacedElement& placed : layout.Elements()) {
        if (std::exchange(baseline, placed.Position.Y) != placed.Position.Y)
            lines += '/';
        AppendUtf8(lines, placed.Element.Character);
    }
    return lines;
}

TEST(TextLayout, WrapsAtSpacesAndHyphensOnlyAndNeverInsideANumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"one one one", "oneone/one"}, {"one <nobr>one one</nobr>", "one/oneone"},
        {"one a-one", "onea-/one"},    {"one -1000", "one/-1000"},
        {"one<br>one", "one/one"},     {"one 6 000", "one/6000"},
        {"one 6 one", "one6/one"},
    };
    for (const auto& [markup, lines] : cases)
        EXPECT_EQ(LinesOf(Arranged(markup, {WidthOf("one one"), 0})), lines);
}

// A value and its step to the next level, however coloured, go to a line together; other parentheses break as words.
TEST(TextLayout, KeepsAValueWithItsStepInParentheses) {
    const std::pair<const char*, const char*> cases[] = {
        {"one +3% (+3%)", "one/+3%(+3%)"},
        {"one +30 (<color=#00ff00>-2</color>)", "one/+30(-2)"},
        {"one +3% (one)", "one+3%/(one)"},
    };
    for (const auto& [markup, lines] : cases)
        EXPECT_EQ(LinesOf(Arranged(markup, {WidthOf("+3% (+3%)"), 0})), lines) << markup;
}

TEST(TextLayout, FitsABoxOfItsOwnMeasureUnchanged) {
    const char* markup = "Hurls <size=+20>one</size> more <sprite=0> fireball at the nearest enemy.";
    const TextLayout layout = Arranged(markup, Measured(markup).Measure(300));
    EXPECT_GT(layout.LineCount(), 2);
    EXPECT_EQ(layout.Scale(), 1);
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndSplitsBeforeItOverflows) {
    const float width = WidthOf("Whispering");
    const TextLayout shrunk = Arranged("Whispering", {width * 0.8f, 500});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_NEAR(shrunk.Scale(), 0.8f, 0.01f);
    EXPECT_FALSE(shrunk.IsOverflowing());

    const TextLayout split = Arranged("Whispering", {width * 0.5f, 500});
    EXPECT_GT(split.LineCount(), 1);
    EXPECT_FALSE(split.IsOverflowing());
}

TEST(TextLayout, ReportsTextThatIsTooSmallButStillShowsAllOfIt) {
    const float width = WidthOf("Whispering") * 0.4f;
    const TextLayout layout = Arranged("Whispering", {width, 500}, {.Wrap = false});
    EXPECT_TRUE(layout.IsOverflowing());
    EXPECT_EQ(LinesOf(layout), "Whispering");
    EXPECT_LE(layout.Bounds().Max.X, width + 0.5f);

    EXPECT_TRUE(Arranged("Whispering Woods", {1, 1}).IsOverflowing());
}

/// A text arranged on the width of `Measure` and bounded to `MaxLines`.
struct BoundText {
    const char* Markup;
    const char* Measure;
    int MaxLines;
    bool Wrap;
};

/// Arranges the text in its bound, which it keeps to, cut or not: its lines, its width, and nothing overflowing.
TextLayout ArrangedWithinBound(const BoundText& text) {
    const float width = WidthOf(text.Measure);
    TextLayout layout = Arranged(text.Markup, {width, 500}, {.Wrap = text.Wrap, .MaxLines = text.MaxLines});
    EXPECT_FALSE(layout.IsOverflowing()) << text.Markup;
    EXPECT_LE(layout.LineCount(), text.MaxLines) << text.Markup;
    EXPECT_LE(layout.Bounds().Width(), width + 0.5f) << text.Markup;
    return layout;
}

// A bounded text shrinks as any does, and past its least size is cut where it would split or take more lines, its
// last line ending in an ellipsis; one that fits its bound shows as it would without one.
TEST(TextLayout, CutsWhatItsBoundOnLinesCannotHoldWithAnEllipsis) {
    struct Case {
        BoundText Text;
        /// The lines with a slash between them, or empty for a text that is cut: what stays of it is checked.
        const char* Lines;
    };
    const Case cases[] = {
        {{"Whispering Woods", "Whispering", 2, true}, "Whispering/Woods"},
        {{"Whispering", "Whispering", 1, false}, "Whispering"},
        {{"Whisperingwoodsroadofhearts", "Whispering", 1, true}, ""},
        {{"Whisperingwoodsroadofhearts", "Whispering", 2, true}, ""},
        {{"Whisperingwoodsroadofhearts", "Whispering", 1, false}, ""},
        {{"Woods Whisperingwoodsroadofhearts", "Whispering", 2, true}, ""},
        {{"one one one one one one one", "one one", 2, true}, ""},
        {{"one<br>one<br>one", "one one one", 2, true}, ""},
    };
    const TextStyle style;
    for (const auto& [text, lines] : cases) {
        const char* markup = text.Markup;
        const TextLayout layout = ArrangedWithinBound(text);
        const std::string shown = layout.ShownText();
        if (*lines != 0) {
            EXPECT_FALSE(layout.IsCut()) << markup;
            EXPECT_EQ(LinesOf(layout), lines);
            EXPECT_EQ(shown, StripRichText(markup));
            continue;
        }
        EXPECT_TRUE(layout.IsCut()) << markup;
        EXPECT_NEAR(layout.Scale(), style.MinSize / style.Size, 0.01f) << markup << ": cut only once shrunk";
        ASSERT_TRUE(shown.ends_with("\u2026")) << shown;
        EXPECT_TRUE(LinesOf(layout).ends_with("\u2026")) << markup;
        const std::string kept = shown.substr(0, shown.size() - std::string_view("\u2026").size());
        EXPECT_GT(kept.size(), 3U) << markup;
        EXPECT_TRUE(StripRichText(markup).starts_with(kept)) << shown;
        EXPECT_NE(kept.back(), ' ') << shown;
        EXPECT_NE(layout.Elements().back().Shape->Index, Arranged("?", {}).Elements()[0].Shape->Index) << "no glyph";
    }
    // Lines past the bound take no room.
    EXPECT_FLOAT_EQ(Measured("one one one", {.MaxLines = 1}).Measure(WidthOf("one")).Y, Measured("one").Measure().Y);
}

// The kept end of a text that is cut, such as a name's tag, shows whole after the ellipsis on the last line; one that
// would leave no room for the ellipsis is cut as the rest is, and one that fits changes nothing.
TEST(TextLayout, ACutKeepsTheTextsKeptEndWhole) {
    struct Case {
        BoundText Text;
        /// What ends the shown text.
        const char* End;
    };
    const Case cases[] = {
        {{"Whisperingwoodsroad<keep>#1234</keep>", "Whispering#1234", 1, false}, "\u2026#1234"},
        {{"Whisperingwoodsroad<keep>#12 one</keep>", "Whispering#1234", 2, true}, "\u2026#12 one"},
        {{"one one Whisperingwoodsroad<keep>#12</keep>", "one one", 2, true}, "\u2026#12"},
        {{"Whispering<keep>#1234</keep>", "Whispering#1234", 1, false}, "Whispering#1234"},
        {{"Whisperingwoods<keep>#123456789</keep>", "Whis", 1, false}, "\u2026"},
    };
    for (const auto& [text, end] : cases) {
        const TextLayout layout = ArrangedWithinBound(text);
        const std::string shown = layout.ShownText();
        EXPECT_TRUE(shown.ends_with(end)) << shown;
        std::string placed = end;
        std::erase(placed, ' ');
        EXPECT_TRUE(LinesOf(layout).ends_with(placed)) << LinesOf(layout);
    }
}

TEST(TextLayout, CentresCapitalsAndLetsATagAlignItsOwnLine) {
    TextLayout layout = Measured("H");
    layout.Arrange(Rect::FromCenter({}, {200, 100}), {0.5f, 0.5f});
    const PlacedElement letter = layout.Elements().front();
    EXPECT_LT((letter.Position + letter.Shape->Bounds.Center() * letter.Size).Length(), 0.5f);

    layout = Arranged("H\n<align=right>H", {200, 0});
    EXPECT_EQ(layout.Elements()[0].Position.X, 0);
    EXPECT_NEAR(layout.Elements()[1].Position.X, 200 - WidthOf("H"), 0.01f);
}

TEST(TextLayout, KernsPairsInEveryFont) {
    for (const char* font : {"title", "body", "bold"}) {
        const TextStyle style{.Font = font};
        EXPECT_LT(WidthOf("AV", style), WidthOf("A", style) + WidthOf("V", style) - 0.5f) << font;
    }
}

TEST(TextLayout, TakesMissingCharactersFromLaterFontsOrShowsAQuestionMark) {
    const TextLayout layout = Arranged("?Ж漢", {});
    EXPECT_NE(layout.Elements()[1].Shape->Face, layout.Elements()[0].Shape->Face);
    EXPECT_EQ(layout.Elements()[2].Shape->Index, layout.Elements()[0].Shape->Index);
}

} // namespace
} // namespace brackwold
