#include "engine/physics/solid_solver.h"

#include "base/collections/prefetch.h"

#include <box2d/box2d.h>

namespace brackwold {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
/// Smaller differences, in units, are rounding: they neither rebuild a shape nor count as a teleport.
constexpr float Tolerance = 0.002f;
constexpr float LeastMass = 0.001f;
/// Box2D cannot make a hull of anything thinner.
constexpr float LeastThickness = 0.02f;
/// How near a member of a crowd comes to a wall, beyond its travel and the crowd's pushes, before Box2D steps it.
constexpr float NearHard = 1.5f;
/// Once a look round finds nothing hard this much further off, a member may walk that far before it looks again.
constexpr float ClearSlack = 3;

b2Vec2 ToBox(Vec2 vector) {
    return {vector.X, vector.Y};
}

Vec2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}

bool IsNear(Vec2 a, Vec2 b) {
    return DistanceSquared(a, b) < Tolerance * Tolerance;
}

bool Matches(const Shape& built, const Shape& world, Vec2 origin) {
    const auto isSamePoint = [&](Vec2 local, Vec2 point) { return IsNear(local + origin, point); };
    return isSamePoint(built.Center, world.Center) && std::abs(built.Radius - world.Radius) < Tolerance &&
           std::ranges::equal(built.Points, world.Points, isSamePoint);
}

Shape RelativeTo(Shape shape, Vec2 origin) {
    shape.Center -= origin;
    for (Vec2& point : shape.Points)
        point -= origin;
    return shape;
}

bool HasArea(std::span<const Vec2> points) {
    float doubleArea = 0;
    float reach = LeastThickness;
    for (std::size_t i = 2; i < points.size(); ++i) {
        doubleArea += Cross(points[i - 1] - points[0], points[i] - points[0]);
        reach = std::max(reach, Distance(points[i], points[0]));
    }
    return std::abs(doubleArea) > reach * LeastThickness;
}

/// A polygon that was scaled flat becomes a point.
b2Fixture* CreateFixture(b2Body& body, const Shape& shape, b2FixtureDef definition) {
    const auto points =
        std::span(shape.Points).first(std::min<std::size_t>(shape.Points.size(), b2_maxPolygonVertices));
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (HasArea(points)) {
        std::array<b2Vec2, b2_maxPolygonVertices> corners;
        std::ranges::transform(points, corners.begin(), ToBox);
        polygon.Set(corners.data(), static_cast<int>(points.size()));
        definition.shape = &polygon;
    } else {
        circle.m_p = ToBox(shape.Center);
        circle.m_radius = shape.Radius;
        definition.shape = &circle;
    }
    return body.CreateFixture(&definition);
}

ColliderTicket TicketOf(b2Fixture& fixture) {
    return ColliderTicket(*reinterpret_cast<Collider*>(fixture.GetUserData().pointer));
}

} // namespace

class SolidSolver::BumpRecorder final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const ColliderTicket from = TicketOf(*contact->GetFixtureA());
        const ColliderPair pair = ColliderPair::Of(from, TicketOf(*contact->GetFixtureB()));
        const Vec2 normal = FromBox(manifold.normal);
        Bumps.push_back({pair, FromBox(manifold.points[0]), pair.First.Serial == from.Serial ? normal : -normal});
    }

    std::vector<Bump> Bumps;
};

SolidSolver::SolidSolver(const LayerMatrix& matrix)
    : _matrix(matrix), _recorder(std::make_unique<BumpRecorder>()), _world(std::make_unique<b2World>(b2Vec2_zero)) {
    _world->SetAllowSleeping(false);
    // Nothing here applies forces, so there are never any to clear, and clearing them would be a pass over all bodies.
    _world->SetAutoClearForces(false);
    _world->SetContactListener(_recorder.get());
    const b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
}

SolidSolver::~SolidSolver() = default;

std::span<const Bump> SolidSolver::Step(std::span<Body* const> bodies, float seconds) {
    // As few passes as can be, because at a few hundred bodies each one costs a miss for every object that it reads.
    _crowd.Begin(bodies.size());
    _solidKinds.assign(bodies.size(), 0);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        FetchAhead(_parts, i);
        Part& part = _parts[i];
        if (Collider* collider = part.Ticket.Present()) {
            Refresh(part, *collider);
            Sort(part, bodies);
            if (&part != &_parts[kept])
                _parts[kept] = std::move(part);
            ++kept;
        } else {
            Retire(part);
        }
    }
    _parts.erase(_parts.begin() + static_cast<std::ptrdiff_t>(kept), _parts.end());

    _launchedFrom.resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        FetchBodyAhead(bodies, i);
        bodies[i]->BeginStep(seconds);
        if (bodies[i]->_solid)
            _launchedFrom[i] = Launch(*bodies[i], seconds, static_cast<std::uint32_t>(i));
    }
    _crowd.Solve();
    for (std::uint32_t i = 0; i < bodies.size(); ++i)
        if (_crowd.WasPressed(i) && bodies[i]->_solid->IsEnabled())
            bodies[i]->_solid->SetLinearVelocity(ToBox(_crowd.Travel(i) / seconds));

    // Continuous collision only ever stops a body at a wall or at a body that gives no way. Without either, Box2D
    // would still walk all contacts twice to find that out.
    _world->SetContinuousPhysics(_kinematicCount > 0 || _ground->GetFixtureList() != nullptr);
    _recorder->Bumps.clear();
    _world->Step(seconds, VelocityIterations, PositionIterations);

    // The travel is measured from where each body was launched, so a body inside another that has already moved is
    // still carried along by it.
    for (std::uint32_t i = 0; i < bodies.size(); ++i) {
        FetchBodyAhead(bodies, i, true);
        if (Body& body = *bodies[i]; !body._solid) {
        } else if (body._solid->IsEnabled()) {
            body._travel = FromBox(body._solid->GetPosition()) - _launchedFrom[i];
            if ((_solidKinds[i] & HardToCrowds) != 0 && body._travel != Vec2{})
                ++_hardStamp;
        } else {
            // Box2D left it out, as only the crowd was near. Its position there is brought up to date when it is let
            // in.
            body._travel = _crowd.End(i) - _launchedFrom[i];
        }
        bodies[i]->EndStep();
    }
    return _recorder->Bumps;
}

void SolidSolver::FetchBodyAhead(std::span<Body* const> bodies, std::size_t index, bool withChildren) {
    constexpr std::size_t Ahead = 16;
    const auto has = [&](std::size_t ahead) { return index + ahead < bodies.size(); };
    if (has(Ahead))
        PrefetchObject(*bodies[index + Ahead]);
    if (has(Ahead / 2)) {
        const Body& body = *bodies[index + Ahead / 2];
        body.GetNode().Prefetch();
        __builtin_prefetch(body._solid);
    }
    // A node that moves marks its children stale.
    if (withChildren && has(Ahead / 4))
        __builtin_prefetch(static_cast<const void*>(bodies[index + Ahead / 4]->GetNode().Children().data()));
    if (withChildren && has(Ahead / 8))
        for (const Node* child : bodies[index + Ahead / 8]->GetNode().Children())
            __builtin_prefetch(child, 1);
}

void SolidSolver::Sort(const Part& part, std::span<Body* const> bodies) {
    const Body* body = part.Owner.Get();
    const bool isStepped = body && body->_slot < bodies.size() && bodies[body->_slot] == body && body->_solid;
    if (isStepped && part.InCrowd)
        _solidKinds[body->_slot] |= InCrowd;
    else if (isStepped)
        _solidKinds[body->_slot] |=
            _matrix.MetBy(part.Ticket.Present()->Layer()).Bits() & _matrix.Crowds().Bits() ? Hard | HardToCrowds : Hard;
    if (!part.InCrowd)
        return;
    if (isStepped)
        _crowd.AddMember(static_cast<std::uint32_t>(body->_slot), part.Built.Center, part.Built.Radius);
    else
        _crowd.AddMember(CrowdPress::Fixed, part.Built.Center + (body ? body->GetNode().Position() : Vec2{}),
                         part.Built.Radius);
}

bool SolidSolver::IsNearHardSolid(Body& body, Vec2 position, float reach) {
    if (body._clearStamp == _hardStamp && Distance(position, body._clearAround) + reach <= NearHard + ClearSlack)
        return false;
    if (!FindsHardSolid(*body._solid, position, NearHard + ClearSlack)) {
        body._clearAround = position;
        body._clearStamp = _hardStamp;
        return false;
    }
    return FindsHardSolid(*body._solid, position, reach);
}

bool SolidSolver::FindsHardSolid(const b2Body& solid, Vec2 position, float reach) const {
    struct Finder final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            const b2Filter& filter = fixture->GetFilterData();
            IsFound = filter.groupIndex == 0 && (filter.categoryBits & Met) != 0;
            return !IsFound;
        }
        std::uint16_t Met = 0;
        bool IsFound = false;
    };
    Finder finder;
    b2AABB area{{FLT_MAX, FLT_MAX}, {-FLT_MAX, -FLT_MAX}};
    for (const b2Fixture* fixture = solid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // It never turns.
        const b2Vec2 center = ToBox(position) + static_cast<const b2CircleShape*>(fixture->GetShape())->m_p;
        const float radius = fixture->GetShape()->m_radius + reach;
        area.lowerBound = b2Min(area.lowerBound, center - b2Vec2(radius, radius));
        area.upperBound = b2Max(area.upperBound, center + b2Vec2(radius, radius));
        finder.Met |= fixture->GetFilterData().maskBits;
    }
    _world->QueryAABB(&finder, area);
    return finder.IsFound;
}

void SolidSolver::Retire(const Part& part) {
    if (!part.Fixture)
        return;
    if (!part.InCrowd)
        ++_hardStamp;
    b2Body* solid = part.Fixture->GetBody();
    solid->DestroyFixture(part.Fixture);
    if (solid == _ground || solid->GetFixtureList())
        return;
    if (solid->GetType() == b2_kinematicBody)
        --_kinematicCount;
    _world->DestroyBody(solid);
    if (part.Owner)
        part.Owner->_solid = nullptr;
}

void SolidSolver::Refresh(Part& part, Collider& collider) {
    Body* body = collider.AttachedBody();
    const Vec2 origin = body ? body->GetNode().Position() : Vec2{};
    if (part.Fixture && Matches(part.Built, collider.WorldShape(), origin))
        return;

    b2Body& solid = SolidOf(body);
    if (part.Fixture)
        solid.DestroyFixture(part.Fixture);
    b2FixtureDef definition;
    definition.friction = 0;
    definition.filter.categoryBits = LayerMask(collider.Layer()).Bits();
    definition.filter.maskBits = _matrix.MetBy(collider.Layer()).Bits();
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    part.Built = RelativeTo(collider.WorldShape(), origin);
    // Fixtures that share a negative group never meet, whatever their layers say.
    part.InCrowd = part.Built.IsCircle() && _matrix.IsCrowd(collider.Layer());
    if (part.InCrowd)
        definition.filter.groupIndex = static_cast<std::int16_t>(-1 - static_cast<int>(collider.Layer()));
    part.Fixture = CreateFixture(solid, part.Built, definition);
    if (!part.InCrowd)
        ++_hardStamp;
}

b2Body& SolidSolver::SolidOf(Body* body) {
    if (!body)
        return *_ground;
    if (!body->_solid) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        definition.position = ToBox(body->GetNode().Position());
        body->_solid = _world->CreateBody(&definition);
    }
    return *body->_solid;
}

Vec2 SolidSolver::Launch(Body& body, float seconds, std::uint32_t slot) {
    b2Body& solid = *body._solid;
    const bool givesWay = !body.IsKinematic() && !body.IsFrozen();
    if (const b2BodyType type = givesWay ? b2_dynamicBody : b2_kinematicBody; solid.GetType() != type) {
        _kinematicCount += givesWay ? -1 : 1;
        solid.SetType(type);
    }
    if (const float mass = std::max(body.Mass(), LeastMass); givesWay && solid.GetMass() != mass) {
        const b2MassData massData{mass, b2Vec2_zero, 0};
        solid.SetMassData(&massData);
    }

    // Box2D limits the travel of one step. A longer one begins with a jump, which ends well short of any wall.
    const Vec2 from = body.GetNode().Position();
    Vec2 start = from;
    const Vec2 travel = body._travel.ClampedTo(b2_maxTranslation);
    if (travel != body._travel) {
        const float share = givesWay ? FreeShare(start, start + body._travel, solid) : 1;
        start = MoveTowards(start + body._travel * share, start, b2_maxTranslation);
    }
    // A body that only the crowd can touch is left out of Box2D until it comes near a wall or some other hard solid:
    // each body that Box2D steps costs it an island, and each that it moves a few misses.
    if (_solidKinds[slot] != InCrowd || IsNearHardSolid(body, start, travel.Length() + NearHard)) {
        if (!IsNear(start, FromBox(solid.GetPosition())))
            solid.SetTransform(ToBox(start), 0);
        if (!solid.IsEnabled())
            solid.SetEnabled(true);
        solid.SetLinearVelocity(ToBox(travel / seconds));
    } else if (solid.IsEnabled()) {
        solid.SetEnabled(false);
    }
    if ((_solidKinds[slot] & HardToCrowds) != 0 && (travel != Vec2{} || start != from))
        ++_hardStamp;
    _crowd.SetBody(slot, start, travel, givesWay ? 1 / solid.GetMass() : 0);
    return from;
}

float SolidSolver::FreeShare(Vec2 from, Vec2 to, const b2Body& traveller) const {
    const std::uint16_t met = traveller.GetFixtureList()->GetFilterData().maskBits;
    b2RayCastInput ray{ToBox(from), ToBox(to), 1};
    for (const b2Fixture* wall = _ground->GetFixtureList(); wall; wall = wall->GetNext())
        if (b2RayCastOutput hit; (wall->GetFilterData().categoryBits & met) != 0 && wall->RayCast(&hit, ray, 0))
            ray.maxFraction = hit.fraction;
    return ray.maxFraction;
}

} // namespace brackwold
