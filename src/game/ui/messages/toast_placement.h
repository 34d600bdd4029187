#pragma once

#include "base/math/rect.h"

#include <span>

namespace brackwold {

/// How far a toast moves up (or, negative, down) from its own place so that it covers none of the buttons: to the
/// nearest height at which it stays inside the room and a gap away from each of them. Where none is clear it stays.
/// All in canvas units, Y up.
float ToastShift(const Rect& toast, const Rect& room, std::span<const Rect> buttons, float gap);

} // namespace brackwold
