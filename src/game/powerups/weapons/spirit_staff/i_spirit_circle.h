#pragma once

namespace brackwold {

struct Vec2;

/// The spirit staff's circle round the hero, as its animals see it.
class ISpiritCircle {
public:
    virtual ~ISpiritCircle() = default;

    /// False while the circle is hidden. The point is in world space.
    virtual bool Contains(Vec2 point) const = 0;
};

} // namespace brackwold
