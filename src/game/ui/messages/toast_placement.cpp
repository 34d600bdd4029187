#include "game/ui/messages/toast_placement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brackwold {

namespace {

Rect Shifted(const Rect& rect, float shift) {
    return {{rect.Min.X, rect.Min.Y + shift}, {rect.Max.X, rect.Max.Y + shift}};
}

bool IsClear(const Rect& toast, const Rect& room, std::span<const Rect> buttons, float gap) {
    if (toast.Min.Y < room.Min.Y || toast.Max.Y > room.Max.Y)
        return false;
    const Rect apart = toast.Expanded(gap);
    return std::ranges::none_of(buttons,
                                [&apart](const Rect& button) { return !apart.Intersection(button).IsEmpty(); });
}

} // namespace

float ToastShift(const Rect& toast, const Rect& room, std::span<const Rect> buttons, float gap) {
    // Its own place first; then just above or just below each button, as those are the edges of the clear strips.
    std::vector<float> shifts{0};
    for (const Rect& button : buttons) {
        shifts.push_back(button.Max.Y + gap - toast.Min.Y);
        shifts.push_back(button.Min.Y - gap - toast.Max.Y);
    }
    // The nearest first, and of two as near the lower, as a toast belongs low on the screen.
    std::ranges::stable_sort(
        shifts, [](float a, float b) { return std::abs(a) != std::abs(b) ? std::abs(a) < std::abs(b) : a < b; });
    const auto clear = std::ranges::find_if(
        shifts, [&](float shift) { return IsClear(Shifted(toast, shift), room, buttons, gap / 2); });
    return clear == shifts.end() ? 0 : *clear;
}

} // namespace brackwold
