/*
 * Drives the canvas controls as a player would and checks what they report, then checks that the
 * queries about taps, covering and drawing agree with that behaviour. Each test builds a
 * CanvasStage from markup, sends pointer and key input through its Input, and lets the stage run
 * frames so that the canvases take it in. Observables are noted in the stage's Heard list, and
 * TakeHeard empties it, so each expectation covers just what happened since the last one. Later
 * tests compare hit tests, tap targets, cover tests and the built draw list for one and the same
 * canvas.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/cut_out.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace brackwold {
namespace {

// Half of 1080 by 1920, so 540,960: where a widget with neither anchor nor offset has its centre,
// which lets the tests aim at controls by distances from here.
constexpr Vec2 ScreenMiddle = ReferenceResolution / 2;

/// A panel's backdrop, which counts how often the way of a pointer asks whether it stops there.
class CountedBackdrop : public Widget {
public:
    // Mutable because the count goes up in a const override. Tests compare differences, since the
    // frames run while opening a panel may already have asked.
    mutable int Asked = 0;

protected:
    bool BlocksByDefault() const override {
        ++Asked;
        return true;
    }

private:
    COMPONENT(CountedBackdrop);
};

// The button lies inside a group so that the group can later be disabled over it, and the blocker
// comes last in the markup so that it lies in front once active.
TEST(Button, ClicksOnlyWhenPressedAndReleasedOnIt) {
    CanvasStage stage(R"(<Widget name="group"><Button name="it" size="200"><Solid size="50"/></Button></Widget>
                         <Solid name="blocker" anchor="fill" active="false"/>)");
    Button& button = stage.Get<Button>("it");
    stage.Listen(button.OnClicked(), "click");
    stage.Listen(button.OnClickedWhileDisabled(), "refused");

    stage.Tap(ScreenMiddle);
    // Size 200 reaches 100 from the middle, so a release 99 to the side is still on the button.
    // Resting for a second does not spoil the click here, as nobody listens for long presses.
    stage.Drag(ScreenMiddle, {99, 0}, 5, 1);
    EXPECT_EQ(stage.TakeHeard(), "click, click");

    // Four ways to lose a click follow: releasing outside, pressing outside and releasing inside,
    // a cancelled press, and a release over a blocker that appeared during the press. They share
    // one check, so silence must hold for them all.
    stage.Drag(ScreenMiddle, {300, 0}, 5);
    stage.Drag(ScreenMiddle + Vec2{300, 0}, {-300, 0}, 5);
    stage.Controls.PressPointer(ScreenMiddle);
    stage.Controls.CancelAll();
    stage.Controls.ReleasePointer(ScreenMiddle);
    stage.Controls.PressPointer(ScreenMiddle);
    // The press must reach the button before the blocker appears; without this frame IsPressed
    // would have nothing to show and the release would test a different case.
    stage.Host.RunFrame();
    EXPECT_TRUE(button.IsPressed());
    stage.Get("blocker").SetActive(true);
    stage.Controls.ReleasePointer(ScreenMiddle);
    stage.Host.RunFrame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(stage.TakeHeard(), "");

    // The blocker stays active but lets the pointer through, so the tap reaches the button again.
    // Disabling the group rather than the button shows that the state is inherited and that the
    // tap is reported on the other stream.
    stage.Get("blocker").SetPassesThrough(true);
    stage.Get("group").SetInteractable(false);
    stage.Tap(ScreenMiddle);
    EXPECT_EQ(stage.TakeHeard(), "refused");
}

TEST(Button, LongPressTakesThePlaceOfTheClickAndMayDestroyIt) {
    CanvasStage stage(R"(<Button name="it" size="200"/>)");
    Button& button = stage.Get<Button>("it");
    stage.Listen(button.OnClicked(), "click");
    stage.Listen(button.OnLongPressed(), "long");
    // Resting 0.4 seconds is still a click, while the 2 seconds of the next drag make a long press
    // and no click follows on release.
    stage.Drag(ScreenMiddle, {}, 1, 0.4f);
    stage.Drag(ScreenMiddle, {}, 1, 2);
    EXPECT_EQ(stage.TakeHeard(), "click, long");

    // This handler is added after the one that notes "long", so the note is taken before the node
    // goes. The button dies inside its own notification, and the release that Drag still sends
    // must find no click to give.
    button.OnLongPressed().Subscribe([&] { button.GetNode().DestroyNow(); }).AddTo(button.Lifetime());
    stage.Drag(ScreenMiddle, {}, 1, 1);
    EXPECT_EQ(stage.TakeHeard(), "long");
}

TEST(Toggle, GroupKeepsOneChoice) {
    CanvasStage stage(R"(<ToggleGroup>
                           <Toggle name="a" size="100" isOn="true"/>
                           <Toggle name="b" size="100"><Widget name="on"/></Toggle>
                         </ToggleGroup>)");
    stage.Listen(stage.Get<Toggle>("a").OnValueChanged(), "a");
    stage.Listen(stage.Get<Toggle>("b").OnValueChanged(), "b");
    EXPECT_FALSE(stage.Get("on").IsActive());

    stage.Tap(stage.Middle("b"));
    // The second tap on the chosen toggle changes nothing: in this group a tap cannot leave no
    // choice, so just one pair of changes is heard, the old choice going off before the new one
    // comes on.
    stage.Tap(stage.Middle("b"));
    EXPECT_EQ(stage.TakeHeard(), "a false, b true");
    EXPECT_TRUE(stage.Get("on").IsActive());

    // Silence extends to the whole group: turning "a" on this way also turns "b" off without
    // telling b's listeners.
    stage.Get<Toggle>("a").SetIsOnWithoutNotify(true);
    EXPECT_FALSE(stage.Get<Toggle>("b").IsOn());
    EXPECT_EQ(stage.TakeHeard(), "");
}

TEST(Slider, FollowsThePointerWithinItsRange) {
    CanvasStage stage(R"(<Slider name="it" size="440,100" padding="20,0" maxValue="4" wholeNumbers="true">
                           <Widget name="handle" size="40"/>
                         </Slider>)");
    stage.Listen(stage.Get<Slider>("it").OnValueChanged(), "value");
    // The padding leaves a track of 400 units for values 0 to 4, so 100 units a step. The press
    // lies 110 units along it and rounds to 1; the three moves of 200 each give 3.1, so 3, then 4
    // at the end of the range, then 4 again, which is not reported. The vertical part has no
    // effect.
    stage.Drag(ScreenMiddle + Vec2{-90, 0}, {600, 300}, 3);
    EXPECT_EQ(stage.TakeHeard(), "value 1, value 3, value 4");
    // At value 4 the handle's centre is at the end of the track, 540 + 200 = 740, so its left edge
    // is at 720.
    EXPECT_EQ(stage.Place("handle"), "720,940 40x40");

    // A value that is no number must not stick in the slider; it falls back to 0 and listeners are
    // told.
    stage.Get<Slider>("it").SetValue(std::nanf(""));
    EXPECT_EQ(stage.TakeHeard(), "value 0");
}

TEST(TextField, EditsWholeCharactersThroughItsValidatorAndLimit) {
    CanvasStage stage(R"(<TextField name="it" size="600,100" characterLimit="6">
                           <Label name="label"/> <Widget name="placeholder"/>
                         </TextField>)");
    TextField& field = stage.Get<TextField>("it");
    // Returning 0 drops the typed character; any other result is what gets inserted.
    field.SetValidator([](std::u32string_view, int, char32_t typed) { return typed == U'!' ? 0 : typed; });
    stage.Listen(field.OnValueChanged(), "changed");
    stage.Listen(field.OnEndEdit(), "ended");
    stage.Listen(field.OnSubmitted(), "sent");

    // Typed before the field has focus, so none of it may turn up in the text.
    stage.Controls.TypeText("unheard");
    stage.Tap(ScreenMiddle);
    EXPECT_TRUE(stage.Controls.WantsText());
    // The validator drops the exclamation mark and the line break does not get in either. The four
    // characters of the tag with é and ö fill the limit of 6, which leaves no room for x.
    stage.Controls.TypeText("<br>!\néöx");
    // Left puts the caret before ö, so Backspace removes é as one character although it takes two
    // bytes. Enter then ends the edit and submits.
    for (const Key key : {Key::Left, Key::Backspace, Key::Enter})
        stage.Controls.PressKey(key);
    stage.Host.RunFrame();
    EXPECT_EQ(stage.TakeHeard(), "changed <br>éö, changed <br>ö, ended <br>ö, sent <br>ö");
    // The typed tag must appear as text in the label, not act as markup.
    EXPECT_THAT(stage.Get("label").ShownText(), testing::StartsWith("<br>ö"));
    EXPECT_FALSE(stage.Get("placeholder").IsActive());

    field.Focus();
    // The corner of the screen is outside the field, so this tap takes the focus away. Destroying
    // a focused field ends the edit too, and neither way submits. The listeners live as long as
    // the stage's root, so they still hear the last one.
    stage.Tap({});
    field.Focus();
    field.DestroyNode();
    EXPECT_EQ(stage.TakeHeard(), "ended <br>ö, ended <br>ö");
    EXPECT_FALSE(stage.Controls.WantsText());
}

TEST(Inspection, FindsOnlyWhatCanReallyBeTapped) {
    CanvasStage stage(R"(<Button name="outside" anchor="fill"/>
                         <Solid size="600" clip="true">
                           <Button name="ok" size="200"><Widget name="caption" size="50"/></Button>
                           <Button name="clipped" size="200" offset="0,500"/>
                         </Solid>
                         <Widget name="faded" size="10" alpha="0"/>
                         <CutOut name="sheet" anchor="fill" active="false"><Widget name="hole"/></CutOut>)");
    const auto tappable = [&] {
        std::vector<std::string> names;
        for (const TapTarget& target : ListTapTargets(stage.Canvases))
            names.push_back(target.Control->Name());
        return names;
    };
    EXPECT_THAT(tappable(), testing::ElementsAre("outside", "ok"));
    // The caption takes no taps of its own; its tap point is a place where the button around it is
    // hit.
    EXPECT_EQ(FindTapPoint(stage.Canvases, stage.Get("caption").GetNode()), ScreenMiddle);
    for (const VisibleWidget& widget : ListVisibleWidgets(stage.Canvases))
        EXPECT_THAT(widget.Source->GetNode().Name(), testing::Not(testing::AnyOf("clipped", "faded", "sheet")));

    stage.Listen(stage.Get<Button>("outside").OnClicked(), "outside");
    // The middle of this button is covered by the clipped square, so the point found must lie
    // elsewhere, and a real tap there has to click it.
    stage.Tap(*FindTapPoint(stage.Canvases, stage.Get("outside").GetNode()));
    EXPECT_EQ(stage.TakeHeard(), "outside");

    stage.Get("sheet").SetActive(true);
    // The sheet stops pointers except in its hole, which now lies over "ok"; the button behind the
    // sheet drops out of the list.
    stage.Get<CutOut>("sheet").PlaceOver(stage.Get("ok"));
    EXPECT_THAT(tappable(), testing::ElementsAre("ok"));
}

// Where a panel in front lies, the screen beneath is covered; a widget that it only partly covers is not. A script's
// step tests every widget on the screen, so the panel's tree is read once for them all, not again for each point tried,
// and the controls beneath it are not tried point by point for a tap.
TEST(Inspection, TellsWhatAPanelInFrontCoversReadingThePanelOnce) {
    std::string rows;
    // The rows span x from -500 to -100, wholly under the backdrop, which spans -540 to 0. The
    // straddling button reaches from -200 to 200, so its right half stays free.
    for (int row = 0; row < 10; ++row)
        rows += fmt::format(R"(<Button name="row{}" size="400,100" offset="-300,{}"/>)", row, 700 - row * 140);
    CanvasStage stage(rows + R"(<Button name="straddling" size="400,100" offset="0,-800"/>
                                <Button name="beside" size="200" offset="400,0"/>)",
                      R"(<CountedBackdrop name="backdrop" anchor="left" size="540,1920"/>
                         <Button name="ok" size="100" offset="-300,0"/>)");
    Node& panel = stage.Open();
    const auto& backdrop = panel.Find("backdrop")->Require<CountedBackdrop>();
    const int asked = backdrop.Asked;

    const CoverTest cover(stage.Canvases);
    for (int row = 0; row < 10; ++row)
        EXPECT_FALSE(cover.IsUncovered(stage.Get(fmt::format("row{}", row)))) << row;
    for (const Widget* shown : {&stage.Get("straddling"), &stage.Get("beside"), &panel.Find("ok")->Require<Widget>()})
        EXPECT_TRUE(cover.IsUncovered(*shown)) << shown->GetNode().Name();
    // Thirteen widgets were tested and yet the backdrop was asked once, as the cover test gathers
    // the panel's tree for them all.
    EXPECT_EQ(backdrop.Asked - asked, 1);

    const int askedBeforeTaps = backdrop.Asked;
    std::vector<std::string> tappable;
    for (const TapTarget& target : ListTapTargets(stage.Canvases))
        tappable.push_back(target.Control->Name());
    EXPECT_THAT(tappable, testing::ElementsAre("straddling", "beside", "ok"));
    // Fewer askings than there are covered rows, so not even one per row is allowed.
    EXPECT_LT(backdrop.Asked - askedBeforeTaps, 10);
}

// The hit test's rule, read once for many points, agrees with the hit test at every point of the screen: through clips,
// pictures that let pointers through, a control's reach, turns, a flattened widget and a cut-out's hole.
TEST(Canvas, StopsPointersWhereItsHitTestFindsAWidget) {
    CanvasStage stage(R"(<Solid size="600" offset="0,300" clip="true">
                           <Button size="200" offset="0,300"/>
                           <Image size="300" offset="150,-150" passThrough="true"><Button size="100"/></Image>
                         </Solid>
                         <Button size="100" offset="-400,-700" reach="40"/>
                         <Button size="300,60" offset="350,700" rotation="0.5"/>
                         <Widget size="100" offset="400,-700" blocks="true"/>
                         <Button size="300" offset="-350,650" active="false"/>
                         <Button size="300" offset="-350,-300" scale="0"/>
                         <Button name="target" size="100" offset="0,-500"/>
                         <CutOut name="sheet" size="500" offset="0,-500"><Widget name="hole"/></CutOut>)");
    stage.Get<CutOut>("sheet").PlaceOver(stage.Get("target"));
    // Built after the cut-out has been placed, as the stops are gathered here and not at each
    // point.
    const PointerStops stops(stage.Root.Require<Canvas>());
    int stopped = 0;
    for (float y = 0; y <= ReferenceResolution.Y; y += 20) {
        for (float x = 0; x <= ReferenceResolution.X; x += 20) {
            const Vec2 point = stage.Display.ToCanvas({x, y});
            const bool isHit = stage.Canvases.HitTest(point) != nullptr;
            EXPECT_EQ(stops.At(point), isHit) << x << "," << y;
            stopped += isHit ? 1 : 0;
        }
    }
    // Keeps the comparison from passing because both sides found nothing at all of the 55 by 97
    // points.
    EXPECT_GT(stopped, 100);
}

TEST(Canvas, TakesPointersInTheOrderInWhichItIsDrawn) {
    CanvasStage stage(R"(<Button name="it" size="200"/>)");
    Node& later = stage.Host.PersistentScene().Instantiate("stage");
    stage.Display.Resize({540, 960});
    // At half the resolution the button is 100 pixels wide around x 270, so its edge is at 320:
    // 315 hits and 325 misses. Both canvases hold the same button, and the later one wins.
    EXPECT_TRUE(stage.Canvases.HitTest(stage.Display.ToCanvas({315, 480}))->GetNode().IsInside(later));
    EXPECT_EQ(stage.Canvases.HitTest(stage.Display.ToCanvas({325, 480})), nullptr);

    stage.Root.Require<Canvas>().SetSortingOrder(1);
    EXPECT_EQ(stage.Canvases.HitTest({}), &stage.Get("it"));
}

TEST(Canvas, DrawsWithGroupAlphaAndSkipsWhatIsClippedAway) {
    CanvasStage stage(R"(<Widget size="200" alpha="0.5" clip="true">
                           <Solid size="100" alpha="0.5"/> <Solid size="100" offset="0,600"/>
                         </Widget>
                         <Solid size="100" fillAmount="0.25"/>)");
    const DrawList& list = stage.Host.Services().Resolve<RenderSystem>().BuildFrame();
    ASSERT_EQ(list.Quads().size(), 2u);
    // The alphas multiply: 0.5 * 0.5 * 255 is about 64. The square at offset 600 lies outside the
    // clip of 200 and adds no quad.
    EXPECT_NEAR(list.Quads()[0][0].Tint[3], 64, 1);
    EXPECT_EQ(list.Quads()[1][0].Tint[3], 255);
    // A quarter of the square, which runs from -50 to 50, ends at x = -25.
    EXPECT_EQ(list.Quads()[1][2].Position, (Vec2{-25, 50}));
    EXPECT_EQ(list.Batches().front().State.Clip, Rect::FromCenter({}, {200, 200}));
}

} // namespace
} // namespace brackwold
