#pragma once

#include "base/math/rect.h"

#include <span>

namespace brackwold {

/// What a toast must keep clear of, and what it had better not hide. In canvas units, Y up.
struct ToastRoom {
    /// What it stays inside.
    Rect Screen;
    std::span<const Rect> Buttons;
    std::span<const Rect> Texts;
    /// Between the toast and a button.
    float Gap = 0;
};

/// How far a toast moves up (or, negative, down) from its own place so that it covers none of the buttons and hides
/// none of the texts. It stays where it is clear of both; else it goes to a height at which it is on the screen and a
/// gap away from each button and text, hiding the least of the texts, and of those the nearest. Where no height is
/// clear of the buttons it stays.
float ToastShift(const Rect& toast, const ToastRoom& room);

} // namespace brackwold
