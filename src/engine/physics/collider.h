#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace brackwold {

class Body;
class ICollisionListener;
class ITriggerListener;
class PhysicsWorld;

/// An area that follows its node's position, rotation and scale, and meets the colliders of the layers that its node's
/// layer meets. It is a trigger, which only reports overlaps (see `ITriggerListener`), unless it is marked solid.
/// A solid collider belongs to the nearest `Body` at or above its node; with none it is a wall.
///
///     <CircleCollider name="hitArea" layer="PlayerWeapon" radius="0.4"/>
///     <BoxCollider name="wall" layer="Default" size="20,1" solid="true"/>
///
/// Switch it with `SetEnabled` or with its node; both are cheap.
class Collider : public Component {
public:
    COMPONENT(Collider, _offset, _solid);

    LayerHash Layer() const { return GetNode().Layer(); }
    bool IsTrigger() const { return !_solid; }
    void SetSolid(bool solid);

    /// The centre in the node's space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// True while it is enabled and active, and its body, if it has one, is simulated.
    bool IsInWorld() const { return _serial != 0; }
    /// Null for a collider without one, or out of the world.
    Body* AttachedBody() const { return _body; }

    const Shape& WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }

protected:
    /// `transform` leads from the collider's centre to the world.
    virtual void BuildShape(const Affine& transform, Shape& shape) const = 0;
    void InvalidateShape() { _shapeStamp = 0; }

private:
    friend class Body;
    friend class ContactDispatcher;
    friend struct ColliderTicket;

    template <class Listener>
    using Listeners = std::vector<std::pair<Handle<Component>, Listener*>>;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void OnParentChanged() final;
    void OnLayerChanged() final;

    /// Leaves the world, which ends every overlap, and comes back as new if it should be there.
    void Rejoin();
    void Leave();

    PhysicsWorld& _world = Inject();
    Vec2 _offset;
    bool _solid = false;

    Body* _body = nullptr;
    std::uint32_t _serial = 0;
    mutable Shape _shape;
    mutable std::uint32_t _shapeStamp = 0;

    int _openOverlaps = 0;
    bool _knowsListeners = false;
    Listeners<ITriggerListener> _triggerListeners;
    Listeners<ICollisionListener> _collisionListeners;
};

/// Stays a circle under an uneven scale: the larger factor counts.
class CircleCollider final : public Collider {
public:
    COMPONENT(CircleCollider, _radius);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void BuildShape(const Affine& transform, Shape& shape) const override;

    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    COMPONENT(BoxCollider, _size);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void BuildShape(const Affine& transform, Shape& shape) const override;

    Vec2 _size = Vec2::One();
};

/// Written `points="0,0 2,5 -2,5"`. A trigger may be concave; a solid one is the hull of its first eight points.
class PolygonCollider final : public Collider {
public:
    COMPONENT(PolygonCollider, _points);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void BuildShape(const Affine& transform, Shape& shape) const override;

    std::vector<Vec2> _points;
};

extern template const ComponentType& ComponentTypeOf<Collider>();
extern template const ComponentType& ComponentTypeOf<CircleCollider>();
extern template const ComponentType& ComponentTypeOf<BoxCollider>();
extern template const ComponentType& ComponentTypeOf<PolygonCollider>();

} // namespace brackwold
