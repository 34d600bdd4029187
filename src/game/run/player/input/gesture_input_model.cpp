/*
 * Turns pointer and key input into a stream of gestures, once a tick. A press stores its start
 * point and zeroes the clock; from then on, ticks measure against both until the touch becomes a
 * swipe, a tap or nothing.
 */
#include "game/run/player/input/gesture_input_model.h"

#include "base/frame/frame_loop.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace brackwold {

namespace {

/// A share of the screen's width, in whichever direction.
constexpr float SwipeDistance = 0.03f;
constexpr float LongestTapSeconds = 0.3f;

constexpr std::pair<Key, Gesture> Keys[] = {{Key::Left, Gesture::Left},
                                            {Key::Right, Gesture::Right},
                                            {Key::Up, Gesture::Up},
                                            {Key::Down, Gesture::Down},
                                            {Key::Space, Gesture::Tap}};

Gesture SwipeAlong(Vec2 offset) {
    // An exact diagonal counts as sideways.
    if (std::abs(offset.Y) > std::abs(offset.X))
        return offset.Y < 0 ? Gesture::Down : Gesture::Up;
    return offset.X < 0 ? Gesture::Left : Gesture::Right;
}

} // namespace

void GestureInputModel::Tick() {
    ReadKeys();
    if (_input.Touches().size() > 1)
        return;
    if (_input.WasPointerPressed()) {
        _startingTouch = _input.PointerPosition();
        _secondsTouching = 0;
    }
    if (_startingTouch)
        FollowTouch();
}

void GestureInputModel::FollowTouch() {
    _secondsTouching += _frames.UnscaledDeltaTime();
    // Both axes are divided by the width, so a swipe needs the same travel either way: on a screen
    // 1000 wide, more than 30.
    const Vec2 offset = (_input.PointerPosition() - *_startingTouch) / _screen.Size().X;
    if (offset.Length() > SwipeDistance) {
        // Emptying the start ends the following, so the rest of a long drag adds nothing.
        _startingTouch.reset();
        _gestures.OnNext(SwipeAlong(offset));
    } else if (!_input.IsPointerDown()) {
        _startingTouch.reset();
        if (_input.WasPointerReleased() && _secondsTouching < LongestTapSeconds)
            _gestures.OnNext(Gesture::Tap);
    }
}

void GestureInputModel::ReadKeys() {
    for (const auto& [key, gesture] : Keys) {
        // Left wins over Right when both go down in one frame.
        if (_input.WasPressed(key))
            return _gestures.OnNext(gesture);
    }
}

} // namespace brackwold
