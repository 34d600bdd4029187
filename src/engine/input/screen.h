#pragma once

#include "base/math/rect.h"

#include <optional>

namespace brackwold {

/// The size that interfaces are authored for, in canvas units.
inline constexpr Vec2 ReferenceResolution{1080, 1920};

/// The part of the display that the game draws on, without any letterbox bars. Screen points are pixels from its
/// bottom-left corner. The window sets it; with no window it keeps the reference resolution.
class Screen {
public:
    Vec2 Size() const { return _size; }
    Rect Bounds() const { return {{}, _size}; }
    void Resize(Vec2 pixels) { _size = {std::max(pixels.X, 1.0f), std::max(pixels.Y, 1.0f)}; }

    /// What notches and rounded corners leave free: the whole screen unless the device says otherwise.
    Rect SafeArea() const { return _safeArea.value_or(Bounds()); }
    void SetSafeArea(std::optional<Rect> pixels) { _safeArea = pixels; }

    /// Canvas space is the world space of all interface nodes: its origin is the middle of the screen, and the
    /// screen is as high as the reference resolution.
    Vec2 ToCanvas(Vec2 screenPoint) const { return (screenPoint - _size / 2) / PixelsPerUnit(); }
    Vec2 FromCanvas(Vec2 canvasPoint) const { return canvasPoint * PixelsPerUnit() + _size / 2; }
    Rect CanvasBounds() const { return {ToCanvas({}), ToCanvas(_size)}; }
    float PixelsPerUnit() const { return _size.Y / ReferenceResolution.Y; }

private:
    Vec2 _size = ReferenceResolution;
    std::optional<Rect> _safeArea;
};

} // namespace brackwold
