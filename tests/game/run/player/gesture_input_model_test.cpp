/*
 * Feeds drags and key presses to the gesture input and checks both the gestures it reports and the
 * text that names them. Neither test relies on the run's own wiring: one creates and ticks a
 * model, the other installs the gesture control in a scope of its own.
 */
#include "engine/text/label.h"
#include "game/run/player/input/gesture_control_presenter.h"
#include "game/run/player/input/gesture_input_model.h"
#include "game/run/player/input/touch_control_view.h"
#include "tests/game/run_fixture.h"

namespace brackwold {

namespace {

using GestureTest = RunTest;

TEST_F(GestureTest, GivesAtMostOneGestureForEachTouch) {
    struct Case {
        Vec2 Offset;
        float Seconds;
        std::vector<Gesture> Expected;
    };
    // The longer axis decides the direction, and a slow swipe still counts. A move of 5 is too
    // short for a swipe: it is a tap when quick and nothing when held for half a second.
    const Case cases[] = {
        {{-200, 50}, 0.2f, {Gesture::Left}},
        {{50, 200}, 0.2f, {Gesture::Up}},
        {{0, -60}, 1, {Gesture::Down}},
        {{5, 0}, 0.1f, {Gesture::Tap}},
        {{5, 0}, 0.5f, {}},
    };
    std::vector<Gesture> seen;
    Disposer watching;
    auto& model = InnermostScope().CreateIn<GestureInputModel>(watching);
    Resolve<Tickables>().Add(model).AddTo(watching);
    model.OnGesture().Subscribe([&](Gesture gesture) { seen.push_back(gesture); }).AddTo(watching);
    for (const Case& each : cases) {
        const Vec2 start{500, 700};
        seen.clear();
        Drag(start, start + each.Offset, each.Seconds);
        Step(2);
        EXPECT_EQ(seen, each.Expected) << each.Offset.X << ", " << each.Offset.Y << " in " << each.Seconds;
    }
}

TEST_F(GestureTest, EachGestureIsNamedForHalfASecondFromItsOwnStart) {
    Container scope(&InnermostScope());
    InstallGestureControl(scope);
    scope.Start();
    const Label& line = Resolve<TouchControlView>().GetNode().Find("debugText")->Require<Label>();

    Press(Key::Left);
    EXPECT_EQ(line.ShownText(), "Swipe Left");
    Wait(0.3f);
    Press(Key::Space);
    EXPECT_EQ(line.ShownText(), "Tap");
    // The first gesture began 0.65 seconds ago and the second 0.35. A timer left over from the
    // first would have cleared the line by now.
    Wait(0.35f);
    EXPECT_EQ(line.ShownText(), "Tap") << "The first gesture's time is up, not the second's";
    Wait(0.2f);
    EXPECT_EQ(line.ShownText(), "");
}

} // namespace

} // namespace brackwold
