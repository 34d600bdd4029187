/*
 * Makes labels from small templates, in an engine with its own assets and a fake source of terms,
 * and checks their text, their size and the quads they draw. The fake's subject plays the change
 * of language, which a label follows until a text is set on it.
 */
#include "base/log/log.h"
#include "base/reactive/subject.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/text/i_term_source.h"
#include "engine/text/inline_sprite_table.h"
#include "engine/text/label.h"
#include "engine/text/world_label.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

struct FakeTerms : ITermSource {
    std::string Translate(std::string_view term) const override { return fmt::format("{} in {}", term, Language); }
    Observable<Unit> OnLanguageChanged() override { return Changed; }

    std::string Language = "English";
    Subject<Unit> Changed;
};

class LabelTest : public testing::Test {
protected:
    // Bound before a test makes its first label, since a label with a term needs the source to
    // show anything.
    LabelTest() { _engine.Services().BindInterfacesToInstance<ITermSource>(_terms); }

    template <class T>
    T& Make(const char* name) {
        return _engine.PersistentScene().Instantiate<T>(name);
    }

    // The span looks into _list, which the next call resets, so read the quads before drawing
    // again.
    std::span<const DrawQuad> Draw(WorldLabel& label) {
        _list.Reset(Color::Black());
        _list.SetView(Rect::FromCenter({}, {36, 36}));
        label.Draw(_list, {});
        return _list.Quads();
    }

    FakeTerms _terms;
    Assets _assets{{
        {"templates/term.xml", R"(<Label term="play"/>)"},
        {"templates/card.xml", R"(<Column width="300"><Label style="body" text="Short"/></Column>)"},
        {"templates/number.xml", R"(<WorldLabel style="number"/>)"},
    }};
    // Holds a pointer to _assets, which is declared above it and so outlives it, as _terms does.
    Engine _engine{{.Files = &_assets}};
    DrawList _list;
};

TEST_F(LabelTest, FollowsTheLanguageUntilItIsGivenAText) {
    Label& label = Make<Label>("term");
    EXPECT_EQ(label.Text(), "play in English");
    _terms.Language = "Welsh";
    _terms.Changed.OnNext({});
    EXPECT_EQ(label.Text(), "play in Welsh");

    label.SetText("<size=50>12</size>");
    // The label has let go of its term, so this change must not bring the translation back.
    _terms.Changed.OnNext({});
    EXPECT_EQ(label.ShownText(), "12");
}

TEST_F(LabelTest, APlayersTextShowsItsTagsAsWrittenAndEndsTheTerm) {
    Label& label = Make<Label>("term");
    // Measured while the label still shows its one-line term. If the tags in the player's text
    // worked, the size or the line break would make it taller.
    const float plainHeight = label.MeasureText().Y;
    label.SetPlainText(PlayerText("<size=300>big</size><br><sprite=1>"));
    _terms.Changed.OnNext({});
    EXPECT_EQ(label.ShownText(), "<size=300>big</size><br><sprite=1>");
    EXPECT_FLOAT_EQ(label.MeasureText().Y, plainHeight) << "one line of the label's own size";
}

TEST_F(LabelTest, GrowsItsParentOrReportsThatItCannot) {
    Widget& card = Make<Widget>("card");
    Label& label = *card.GetNode().GetInChildren<Label>();
    const float oneLine = card.Height();
    label.SetText("Bolts bounce off the edges of the screen");
    // The text wraps in the column of 300, and from three lines on the card passes 2.5 times its
    // height with one.
    EXPECT_GT(card.Height(), 2.5f * oneLine);
    EXPECT_FALSE(label.IsOverflowing());

    // A fixed height stops the label from growing with its text, so the text has to overflow.
    label.SetHeight(oneLine / 2);
    EXPECT_TRUE(label.IsOverflowing());
}

TEST_F(LabelTest, DrawsAllInkBeforeAnyFaceAndFadesColouredTextToo) {
    WorldLabel& label = Make<WorldLabel>("number");
    label.SetText("1<color=#00ff00>2");
    label.SetColor({1, 0, 0, 0.2f});
    const std::span<const DrawQuad> quads = Draw(label);
    // Each of the two characters takes three quads. The faces come last, at 4 and 5, after the
    // four quads of ink.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[4][0].Tint, (std::array<std::uint8_t, 4>{255, 0, 0, 51}));
    // The label's alpha of 0.2 gives 51 of 255, and it applies to the green of the tag as well.
    EXPECT_EQ(quads[5][0].Tint, (std::array<std::uint8_t, 4>{0, 255, 0, 51}));

    label.SetText("7");
    EXPECT_EQ(Draw(label).size(), 3u);
}

TEST_F(LabelTest, FindsInlineSpritesInAnyLetterCaseAndReportsUnknownOnesOnce) {
    const InlineSpriteTable& table = _assets.Shared<InlineSpriteTable>();
    for (const char* key : {"003_ICON_GEM", "2", "ITEMS/gems"})
        EXPECT_EQ(table.Get(key)->Name, "items/gems");

    const LogCapture log;
    WorldLabel& label = Make<WorldLabel>("number");
    label.SetText("<sprite=2><sprite=9999>");
    Draw(label);
    // The known sprite gives one quad and the unknown one none. The label is drawn twice, yet the
    // error is logged once.
    EXPECT_EQ(Draw(label).size(), 1u);
    EXPECT_EQ(log.Errors.size(), 1u);
}

} // namespace
} // namespace brackwold
