#pragma once

#include "base/math/vec2.h"
#include "engine/engine_system.h"
#include "engine/physics/layer_mask.h"

#include <memory>
#include <vector>

namespace brackwold {

class Assets;
class Body;
class Collider;
class ContactDispatcher;
class OverlapFinder;
class SolidSolver;

struct CastHit {
    Collider* Other = nullptr;
    /// How far the circle had travelled: 0 for a collider that it overlapped from the start.
    float Distance = 0;
    /// Where the two touch.
    Vec2 Point;
};

/// Steps the bodies, reports contacts and answers questions about colliders: `PhysicsWorld& _physics = Inject();`.
///
/// Queries see triggers and solids alike, where their nodes are at that moment. A result is the caller's own list,
/// whose colliders stay valid for the rest of the frame whatever is done to them.
class PhysicsWorld final : public EngineSystem {
public:
    explicit PhysicsWorld(Assets& assets);
    ~PhysicsWorld() override;

    /// Nearest centre first.
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers) const;

    /// Everything that a moving circle touches, first touch first. The direction may have any length.
    std::vector<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) const;

    /// Shows bodies between their steps. A display needs it; a clock that runs one step a frame would only lag.
    void SetInterpolating(bool interpolating) { _isInterpolating = interpolating; }

    void BeginFrame() override;
    void FixedStep(float seconds) override;
    void Interpolate(float fraction) override;

private:
    friend class Body;
    friend class Collider;

    std::uint32_t NextSerial() { return ++_lastSerial; }
    void Add(Collider& collider);
    void Leave(Collider& collider);
    void EndOverlapsOf(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    void ShowBodies(float fraction);
    /// A world without bodies and colliders, such as a menu's, has nothing to step and no contact left to end.
    bool IsEmpty() const;

    std::unique_ptr<OverlapFinder> _overlaps;
    std::unique_ptr<SolidSolver> _solver;
    std::unique_ptr<ContactDispatcher> _contacts;
    std::vector<Body*> _bodies;
    /// Those in the world, whose entries may linger in the finder and the solver until they are next looked at.
    std::size_t _colliders = 0;
    std::uint32_t _lastSerial = 0;
    bool _isInterpolating = false;
    bool _hasSteppedThisFrame = false;
};

} // namespace brackwold
