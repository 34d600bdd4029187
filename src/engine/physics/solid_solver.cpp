#include "engine/physics/solid_solver.h"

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
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        FetchAhead(_parts, i);
        Part& part = _parts[i];
        if (Collider* collider = part.Ticket.Present()) {
            Refresh(part, *collider);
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
            _launchedFrom[i] = Launch(*bodies[i], seconds);
    }

    // Continuous collision only ever stops a body at a wall or at a body that gives no way. Without either, Box2D
    // would still walk all contacts twice to find that out.
    _world->SetContinuousPhysics(_kinematicCount > 0 || _ground->GetFixtureList() != nullptr);
    _recorder->Bumps.clear();
    _world->Step(seconds, VelocityIterations, PositionIterations);

    // The travel is measured from where each body was launched, so a body inside another that has already moved is
    // still carried along by it.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        FetchBodyAhead(bodies, i, true);
        if (Body& body = *bodies[i]; body._solid)
            body._travel = FromBox(body._solid->GetPosition()) - _launchedFrom[i];
        bodies[i]->EndStep();
    }
    return _recorder->Bumps;
}

void SolidSolver::FetchBodyAhead(std::span<Body* const> bodies, std::size_t index, bool withChildren) {
    constexpr std::size_t Ahead = 16;
    const auto has = [&](std::size_t ahead) { return index + ahead < bodies.size(); };
    if (has(Ahead)) {
        const auto* body = reinterpret_cast<const char*>(bodies[index + Ahead]);
        for (std::size_t line = 0; line < sizeof(Body); line += 64)
            __builtin_prefetch(body + line);
    }
    if (has(Ahead / 2)) {
        const Body& body = *bodies[index + Ahead / 2];
        const auto* node = reinterpret_cast<const char*>(&body.GetNode());
        __builtin_prefetch(node);
        __builtin_prefetch(node + 64);
        __builtin_prefetch(body._solid);
    }
    // A node that moves marks its children stale.
    if (withChildren && has(Ahead / 4))
        __builtin_prefetch(bodies[index + Ahead / 4]->GetNode().Children().data());
    if (withChildren && has(Ahead / 8))
        for (const Node* child : bodies[index + Ahead / 8]->GetNode().Children())
            __builtin_prefetch(child, 1);
}

void SolidSolver::Retire(const Part& part) {
    if (!part.Fixture)
        return;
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
    part.Fixture = CreateFixture(solid, part.Built, definition);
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

Vec2 SolidSolver::Launch(const Body& body, float seconds) {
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
    if (!IsNear(start, FromBox(solid.GetPosition())))
        solid.SetTransform(ToBox(start), 0);
    solid.SetLinearVelocity(ToBox(travel / seconds));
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
