#pragma once

namespace brackwold {

class Collider;
class DamageableView;

/// Knows what each hittable collider on the field belongs to.
class IDamageableSpawner {
public:
    virtual ~IDamageableSpawner() = default;

    /// Null for a collider that is not registered.
    virtual DamageableView* Find(const Collider& collider) const = 0;

    /// Throws for a collider that is registered already.
    virtual void Add(DamageableView& damageable, const Collider& collider) = 0;
    virtual void Remove(const Collider& collider) = 0;
};

} // namespace brackwold
