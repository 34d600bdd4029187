#pragma once

#include "base/math/rect.h"
#include "engine/input/screen.h"

#include <cmath>

namespace brackwold {

/// Where the portrait screen lies in a window of any shape: as large as fits, in the middle, on whole pixels.
class Letterbox {
public:
    /// On a dense display a window has more pixels than points.
    Letterbox(Vec2 windowPoints, Vec2 windowPixels) : _points(windowPoints), _pixels(windowPixels) {
        const float scale = std::min(_pixels.X / ReferenceResolution.X, _pixels.Y / ReferenceResolution.Y);
        const Vec2 size{std::round(ReferenceResolution.X * scale), std::round(ReferenceResolution.Y * scale)};
        const Vec2 corner{std::floor((_pixels.X - size.X) / 2), std::floor((_pixels.Y - size.Y) / 2)};
        _viewport = {corner, corner + size};
    }

    /// In pixels from the window's bottom-left corner.
    const Rect& Viewport() const { return _viewport; }

    /// Both take a place measured from the window's top-left corner, and give a screen point.
    Vec2 FromWindowPoint(Vec2 point) const { return FromWindowFraction({point.X / _points.X, point.Y / _points.Y}); }
    Vec2 FromWindowFraction(Vec2 fraction) const { return Vec2{fraction.X, 1 - fraction.Y} * _pixels - _viewport.Min; }

private:
    Vec2 _points;
    Vec2 _pixels;
    Rect _viewport;
};

} // namespace brackwold
