#pragma once

#include <optional>

namespace brackwold {

/// How far something may be scrolled along one axis, and how long its window is.
struct ScrollRange {
    float Min = 0;
    float Max = 0;
    float Window = 0;

    float Clamp(float position) const { return position < Min ? Min : position > Max ? Max : position; }
};

/// The feel of scrolling along one axis: it follows a finger, resists beyond the ends, coasts, and glides to a target.
/// Every step takes the position and returns the new one, so that others may move the content in between.
class ScrollMotion {
public:
    void BeginDrag(float position, const ScrollRange& range);
    /// `travel` is the finger's whole way since the drag began.
    float Drag(float travel, const ScrollRange& range, bool isElastic) const;
    void EndDrag() { _isDragged = false; }

    void GlideTo(float target);
    void Stop();

    float Step(float position, const ScrollRange& range, bool isElastic, float seconds);

    bool IsDragged() const { return _isDragged; }
    /// Units a second.
    float Velocity() const { return _velocity; }
    std::optional<float> Target() const { return _target; }
    /// Where coasting from here would end, were there no limits.
    float RestingPoint(float position) const;

private:
    float Approach(float position, float target, float seconds);

    bool _isDragged = false;
    float _dragStart = 0;
    float _lastPosition = 0;
    float _velocity = 0;
    std::optional<float> _target;
};

} // namespace brackwold
