/*
 * Works out where the crowd goes at each step, and plays the same scene on bare Box2D to find its
 * cost without the engine. Positions depend only on an index and a step, apart from a walker's
 * stride, which also needs to know where the pushing crowd has left it. The bare run turns each
 * wanted move into a velocity for one physics step.
 */
#include "playtest/bench/crowd_scene.h"

#include "playtest/bench/benchmark.h"

#include <box2d/box2d.h>

namespace brackwold {
namespace {

constexpr float WalkerSpeed = 2;
constexpr float GoalRadius = 5;
constexpr float GoalRadiansPerSecond = 0.3f;
constexpr float OrbiterSpeed = 8;
constexpr float InnermostOrbit = 1;
constexpr float OutermostOrbit = 12;
/// Spreads successive points evenly round a circle.
constexpr float GoldenAngle = 137.508f;

Vec2 Goal(int step) {
    const float seconds = static_cast<float>(step) * CrowdScene::StepSeconds;
    // One round takes about 21 seconds, or 1047 steps. Step 50 is one second in, at 0.3 radians or
    // 17.2 degrees.
    return Vec2::FromAngle(seconds * GoalRadiansPerSecond * RadiansToDegrees) * GoalRadius;
}

struct EnterCounter final : b2ContactListener {
    void BeginContact(b2Contact* contact) override {
        // Adds 1 if either side is a sensor. Sensors here are kinematic, and Box2D makes no
        // contact between two such bodies, so orbiters do not count each other.
        Count += contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    }

    int Count = 0;
};

b2Body* AddCircle(b2World& world, Vec2 position, float radius, bool isSensor) {
    b2BodyDef definition;
    // Kinematic orbiters follow their velocity and are not pushed, while dynamic walkers shove one
    // another aside.
    definition.type = isSensor ? b2_kinematicBody : b2_dynamicBody;
    definition.position = {position.X, position.Y};
    definition.fixedRotation = true;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.isSensor = isSensor;
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    return body;
}

Vec2 PositionOf(const b2Body& body) {
    return {body.GetPosition().x, body.GetPosition().y};
}

void Move(b2Body& body, Vec2 offset) {
    // A velocity that covers the offset in one step: 0.04 in 0.02 seconds is 2.
    body.SetLinearVelocity({offset.X / CrowdScene::StepSeconds, offset.Y / CrowdScene::StepSeconds});
}

} // namespace

Vec2 CrowdScene::WalkerStart(int index) {
    const auto place = static_cast<float>(index);
    // The square root keeps the density even as the disc grows: walker 100 starts 10 from the
    // centre.
    return Vec2::FromAngle(place * GoldenAngle) * std::sqrt(place);
}

Vec2 CrowdScene::Stride(Vec2 position, int step) {
    // The length is always 0.04, however far the goal is.
    return (Goal(step) - position).Normalized() * (WalkerSpeed * StepSeconds);
}

Vec2 CrowdScene::OrbiterPosition(int index, int step) {
    const auto place = static_cast<float>(index);
    const float orbit = Lerp(InnermostOrbit, OutermostOrbit, place / (Orbiters - 1));
    // All orbiters have the same speed along their circles, so the innermost turns 12 times as
    // fast as the outermost.
    const float radians = static_cast<float>(step) * StepSeconds * OrbiterSpeed / orbit;
    return Goal(step) + Vec2::FromAngle(place * GoldenAngle + radians * RadiansToDegrees) * orbit;
}

CrowdFloor MeasureCrowdFloor() {
    constexpr int VelocityIterations = 8;
    constexpr int PositionIterations = 3;
    EnterCounter enters;
    // No gravity, as the scene is seen from above.
    b2World world(b2Vec2_zero);
    world.SetContactListener(&enters);
    std::vector<b2Body*> walkers;
    std::vector<b2Body*> orbiters;
    walkers.reserve(CrowdScene::Walkers);
    orbiters.reserve(CrowdScene::Orbiters);
    for (int i = 0; i < CrowdScene::Walkers; ++i)
        walkers.push_back(AddCircle(world, CrowdScene::WalkerStart(i), CrowdScene::WalkerRadius, false));
    for (int i = 0; i < CrowdScene::Orbiters; ++i)
        orbiters.push_back(AddCircle(world, CrowdScene::OrbiterPosition(i, 0), CrowdScene::OrbiterRadius, true));

    int step = 0;
    const FrameCost cost = TimeFrames(CrowdScene::Steps, [&] {
        ++step;
        for (b2Body* walker : walkers)
            Move(*walker, CrowdScene::Stride(PositionOf(*walker), step));
        // Measured from where the body really is, so rounding errors do not add up over the steps.
        for (int i = 0; i < CrowdScene::Orbiters; ++i)
            Move(*orbiters[i], CrowdScene::OrbiterPosition(i, step) - PositionOf(*orbiters[i]));
        world.Step(CrowdScene::StepSeconds, VelocityIterations, PositionIterations);
    });
    return {cost.Median, enters.Count};
}

} // namespace brackwold
