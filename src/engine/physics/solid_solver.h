#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider_ticket.h"
#include "engine/physics/crowd_press.h"
#include "engine/physics/layer_matrix.h"

class b2Fixture;
class b2World;

namespace brackwold {

/// Keeps solid colliders out of each other: the circles of a crowd with a `CrowdPress`, and everything else with Box2D.
/// The scene is the truth: at each step Box2D's world is brought in line with it, so nothing that game code does ever
/// calls into Box2D.
class SolidSolver {
public:
    explicit SolidSolver(const LayerMatrix& matrix);
    ~SolidSolver();

    void Add(Collider& collider) { _parts.push_back({ColliderTicket(collider), collider.AttachedBody()}); }

    /// Moves the bodies by what they want, as far as they can go. The bumps are valid until the next call.
    std::span<const Bump> Step(std::span<Body* const> bodies, float seconds);

private:
    class BumpRecorder;

    struct Part {
        ColliderTicket Ticket;
        Handle<Body> Owner;
        b2Fixture* Fixture = nullptr;
        /// What the fixture was made from, relative to its body.
        Shape Built;
        /// A circle on a crowd layer, which Box2D leaves to the crowd press.
        bool InCrowd = false;
    };

    /// Bodies, their nodes and their Box2D bodies lie apart on the heap. In a walk over all bodies each is asked for a
    /// few steps before it is needed.
    static void FetchBodyAhead(std::span<Body* const> bodies, std::size_t index, bool withChildren = false);
    void Retire(const Part& part);
    void Refresh(Part& part, Collider& collider);
    b2Body& SolidOf(Body* body);
    /// Notes what kind of solid the part gives its body, and hands a crowd member to the press.
    void Sort(const Part& part, std::span<Body* const> bodies);
    /// Whether anything hard, such as a wall, that a member of a crowd meets lies within that reach of its body.
    bool IsNearHardSolid(Body& body, Vec2 position, float reach);
    bool FindsHardSolid(const b2Body& solid, Vec2 position, float reach) const;
    /// Gives where the body was.
    Vec2 Launch(Body& body, float seconds, std::uint32_t slot);
    /// How much of a straight path is free of walls, from 0 to 1.
    float FreeShare(Vec2 from, Vec2 to, const b2Body& traveller) const;

    const LayerMatrix& _matrix;
    std::unique_ptr<BumpRecorder> _recorder;
    std::unique_ptr<b2World> _world;
    CrowdPress _crowd;
    /// Carries the colliders that have no body.
    b2Body* _ground = nullptr;
    std::vector<Part> _parts;
    enum SolidKind : std::uint8_t { InCrowd = 1, Hard = 2, HardToCrowds = 4 };
    /// What kinds of part each body of the step has.
    std::vector<std::uint8_t> _solidKinds;
    /// Where each body of the step stood when it was launched.
    std::vector<Vec2> _launchedFrom;
    /// Grows whenever something hard that a crowd meets comes, goes or moves.
    std::uint32_t _hardStamp = 1;
    /// Box2D bodies that give way to nothing.
    int _kinematicCount = 0;
};

} // namespace brackwold
