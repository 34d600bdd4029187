#pragma once

namespace brackwold {

struct ShootDto;
struct Vec2;

/// The pistols' ricocheting bullets, for what fires them besides the pistols: the gunslinger's broadside.
class IPistolBullets {
public:
    virtual ~IPistolBullets() = default;

    /// One bullet from the origin, in the direction, which need not be of unit length.
    virtual void Fire(Vec2 origin, Vec2 direction, const ShootDto& shot, bool isEvolution) = 0;
};

} // namespace brackwold
