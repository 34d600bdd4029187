#include "game/ui/messages/toast_placement.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace brackwold {

namespace {

Rect Shifted(const Rect& rect, float shift) {
    return {{rect.Min.X, rect.Min.Y + shift}, {rect.Max.X, rect.Max.Y + shift}};
}

bool IsClear(const Rect& toast, const ToastRoom& room) {
    if (toast.Min.Y < room.Screen.Min.Y || toast.Max.Y > room.Screen.Max.Y)
        return false;
    const Rect apart = toast.Expanded(room.Gap / 2);
    return std::ranges::none_of(room.Buttons,
                                [&apart](const Rect& button) { return !apart.Intersection(button).IsEmpty(); });
}

float Hidden(const Rect& toast, std::span<const Rect> texts) {
    float area = 0;
    for (const Rect& text : texts)
        if (const Rect common = toast.Intersection(text); !common.IsEmpty())
            area += common.Width() * common.Height();
    return area;
}

} // namespace

float ToastShift(const Rect& toast, const ToastRoom& room) {
    if (IsClear(toast, room) && Hidden(toast, room.Texts) == 0)
        return 0;
    // Its own place, or just above or just below each button and each text, as those are the edges of the strips
    // that are clear of them.
    std::vector<float> shifts{0};
    const auto addEdgesOf = [&](std::span<const Rect> rects) {
        for (const Rect& rect : rects) {
            shifts.push_back(rect.Max.Y + room.Gap - toast.Min.Y);
            shifts.push_back(rect.Min.Y - room.Gap - toast.Max.Y);
        }
    };
    addEdgesOf(room.Buttons);
    addEdgesOf(room.Texts);
    std::erase_if(shifts, [&](float shift) { return !IsClear(Shifted(toast, shift), room); });
    if (shifts.empty())
        return 0;
    // Of two that hide as much, the nearer, and of two as near the lower, as a toast belongs low on the screen.
    const auto cost = [&](float shift) {
        return std::tuple{Hidden(Shifted(toast, shift), room.Texts), std::abs(shift), shift};
    };
    return *std::ranges::min_element(shifts, {}, cost);
}

} // namespace brackwold
