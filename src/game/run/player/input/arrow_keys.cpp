/*
 * Asks the input about the four arrow keys in turn, for being held or for having just gone down;
 * one match is enough for either answer.
 */
#include "game/run/player/input/arrow_keys.h"

#include "engine/input/input.h"

#include <algorithm>
#include <array>

namespace brackwold {

namespace {

constexpr std::array ArrowKeys{Key::Left, Key::Right, Key::Up, Key::Down};

} // namespace

bool IsArrowKeyHeld(const Input& input) {
    return std::ranges::any_of(ArrowKeys, [&](Key key) { return input.IsHeld(key); });
}

bool WasArrowKeyPressed(const Input& input) {
    return std::ranges::any_of(ArrowKeys, [&](Key key) { return input.WasPressed(key); });
}

} // namespace brackwold
