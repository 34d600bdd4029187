#pragma once

namespace brackwold {

struct ShootDto;
struct Vec2;

/// One of the small dragons that the evolved Dragon Breath keeps beside the hero (template `run/companions/whelp`).
class IDragonWhelp {
public:
    virtual ~IDragonWhelp() = default;

    /// Shows it, or renews its flame. The location is in the space of the hero's pivot.
    virtual void Activate(ShootDto shot, Vec2 location) = 0;
    /// Hides it at once, with its flame.
    virtual void Dismiss() = 0;
};

} // namespace brackwold
