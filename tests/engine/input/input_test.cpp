/*
 * Feeds an Input with key and pointer events and checks that they show from the next ReadInput on,
 * also with two fingers down at once.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(Input, TakesEffectWithTheNextFrameAndLosesNoShortPress) {
    Input input;
    input.PressKey(Key::Escape);
    input.ReleaseKey(Key::Escape);
    input.PressKey(Key::Left);
    input.PressPointer({1, 1}, 7);
    input.PressPointer({2, 2}, 3);
    EXPECT_FALSE(input.IsPointerDown());
    input.ReadInput();
    EXPECT_TRUE(input.WasPressed(Key::Escape));
    EXPECT_FALSE(input.IsHeld(Key::Escape));
    EXPECT_EQ(input.PointerPosition(), (Vec2{1, 1}));

    input.PressKey(Key::Left);
    // Finger 7 pressed first and so gave the position. When it lifts, finger 3 takes over from
    // where it stands.
    input.ReleasePointer({1, 1}, 7);
    input.ReadInput();
    EXPECT_FALSE(input.WasPressed(Key::Left)) << "a repeat";
    EXPECT_EQ(input.PointerPosition(), (Vec2{2, 2}));

    input.CancelAll();
    input.ReadInput();
    EXPECT_FALSE(input.IsHeld(Key::Left));
    EXPECT_FALSE(input.IsPointerDown());
}

} // namespace
} // namespace brackwold
