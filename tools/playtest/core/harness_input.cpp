/*
 * Turns taps, drags, keys and text into engine input, running a frame after each press, move and
 * release so that the game sees them one by one.
 */
#include "playtest/core/harness.h"

namespace brackwold {

void Harness::Tap(std::string_view node) {
    TapAt(Reach(node, true));
}

void Harness::TapAt(Vec2 point) {
    _sounds.Clear();
    Drag(point, point, 0);
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    Resolve<Input>().PressPointer(from);
    Step();
    // A drag between different points moves at least once even in 0 s, while a tap does not move;
    // 0.5 s gives 30 moves.
    const int frames = std::max<int>(RoundToInt(seconds / FrameLoop::FixedDeltaTime), from != to);
    for (int frame = 1; frame <= frames; ++frame) {
        Resolve<Input>().MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Resolve<Input>().ReleasePointer(to);
    Step();
}

void Harness::Press(Key key, float seconds) {
    Resolve<Input>().PressKey(key);
    Wait(std::max(seconds, FrameLoop::FixedDeltaTime));
    Resolve<Input>().ReleaseKey(key);
    Step();
}

void Harness::Type(std::string_view text) {
    if (!Resolve<Input>().WantsText())
        throw PlaytestFailure("no text field has the focus");
    Resolve<Input>().TypeText(text);
    Step();
}

} // namespace brackwold
