/*
 * Drives a whole engine frame by frame and checks what its physics world reports and where bodies
 * end up. The fixture builds nodes in the persistent scene, from code or from small templates, and
 * its helpers push bodies and run frames. Contacts come back through a probe component that
 * records them as text, while queries such as OverlapCircle give an independent answer to compare
 * with. The tests go from trigger events through walls, shoving and crowds to interpolation and
 * casts. Circles keep a radius of 0.5 unless a test sets another, and many expected positions rest
 * on that.
 */
#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

#include <random>

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+name" for an enter and "-name" for an exit.
class ContactProbe : public Component, public ITriggerListener, public ICollisionListener {
public:
    COMPONENT(ContactProbe);

    void OnTriggerEnter(Collider& other) override {
        Events.push_back("+" + other.GetNode().Name());
        Inside.insert(&other);
        // Runs after the contact is recorded, so a callback that throws or switches the probe off
        // still leaves its event behind.
        if (OnEnter)
            OnEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        Events.push_back("-" + other.GetNode().Name());
        // An exit without an enter before it, or a second exit, finds nothing to erase and fails
        // the test.
        EXPECT_EQ(Inside.erase(&other), 1u);
    }
    void OnCollisionEnter(const Collision& collision) override { Collisions.push_back(collision); }

    std::vector<std::string> Events;
    std::set<Collider*> Inside;
    std::vector<Collision> Collisions;
    std::function<void(Collider&)> OnEnter;
};

class Physics : public testing::Test {
protected:
    CircleCollider& Circle(std::string name, LayerHash layer, Vec2 position) {
        Node& node = _engine.PersistentScene().CreateNode(std::move(name));
        node.SetLayer(layer);
        node.SetPosition(position);
        return node.Add<CircleCollider>();
    }
    CircleCollider& Target(std::string name, Vec2 position = {}) {
        return Circle(std::move(name), LayerHash::EnemyDamageable, position);
    }
    // The probe sits on the same node as the collider, so switching the probe's node off takes the
    // collider out too.
    ContactProbe& Shot(Vec2 position = {}) {
        return Circle("shot", LayerHash::PlayerWeapon, position).GetNode().Add<ContactProbe>();
    }
    Body& Walker(Vec2 position) {
        Body& body = _engine.PersistentScene().Instantiate<Body>("walker");
        body.SetPosition(position);
        return body;
    }
    // Returns the events and empties the list in one go, so each expectation sees what came since
    // the last Step, including anything raised between frames.
    std::vector<std::string> Step(ContactProbe& probe, float seconds = FrameLoop::FixedDeltaTime) {
        _engine.RunFrame(seconds);
        return std::exchange(probe.Events, {});
    }
    // Pushes anew before each frame, since a single MoveBy does not carry on into later steps.
    void Walk(Body& body, Vec2 perStep, int steps) {
        for (int i = 0; i < steps; ++i) {
            body.MoveBy(perStep);
            _engine.RunFrame();
        }
    }

    // Declared before the engine, which holds a pointer to it: members are built in this order and
    // destroyed in reverse, so the assets outlast the engine. A walker has two circles in one
    // place, solid feet on Enemy and a trigger on EnemyDamageable, and shots meet the second one.
    Assets _assets{{
        {"templates/walker.xml", R"(<Body>
            <CircleCollider name="feet" layer="Enemy" solid="true"/>
            <CircleCollider name="hide" layer="EnemyDamageable"/></Body>)"},
        {"templates/wall.xml", R"(<BoxCollider name="wall" position="5.5,0" size="1,40" solid="true"/>)"},
        {"templates/post.xml", R"(<Body kinematic="true">
            <BoxCollider layer="Enemy" size="0.1,4" solid="true"/></Body>)"},
        {"templates/carrier.xml", R"(<Body><CircleCollider layer="Enemy" solid="true"/>
            <CircleCollider name="wave" with="Body" y="3" kinematic="true" layer="Enemy" solid="true"/></Body>)"},
        {"templates/cone.xml", R"(<ContactProbe>
            <PolygonCollider layer="PlayerWeapon" points="0,0 1,4 -1,4"/></ContactProbe>)"},
    }};
    Engine _engine{{.Files = &_assets}};
    PhysicsWorld& _world = _engine.Services().Resolve<PhysicsWorld>();
};

TEST_F(Physics, TriggerFollowsItsParentsRotationAndScaleOnLayersThatMeet) {
    auto& cone = _engine.PersistentScene().Instantiate<ContactProbe>("cone");
    Target("above", {0, 3});
    Target("left", {-7, 0});
    Circle("gem", LayerHash::PickUpItem, {0, 3});
    EXPECT_THAT(Step(cone), ElementsAre("+above"));
    // The cone opens upwards to y = 4, so a turn of 90 points it to the left, reaching x = -4. The
    // target there begins at x = -6.5 and is met once the scale of 2 stretches the cone to -8. The
    // negative x scale also mirrors the points, which must not spoil the test for overlap.
    cone.SetRotation(90);
    EXPECT_THAT(Step(cone), ElementsAre("-above"));
    cone.SetLocalScale({-2, 2});
    EXPECT_THAT(Step(cone), ElementsAre("+left"));
    // An overlap that merely goes on raises nothing.
    EXPECT_THAT(Step(cone), IsEmpty());
}

TEST_F(Physics, EveryWayOfLeavingRaisesExitAndComingBackRaisesEnter) {
    ContactProbe& shot = Shot();
    Body& walker = Walker({});
    EXPECT_THAT(Step(shot), ElementsAre("+hide"));

    // Off and on again between two steps still counts as leaving and coming back, though the
    // walker is in the same place when the next step looks.
    walker.SetActive(false);
    walker.SetActive(true);
    EXPECT_THAT(Step(shot), ElementsAre("-hide", "+hide"));
    walker.SetSimulated(false);
    EXPECT_THAT(Step(shot), ElementsAre("-hide"));
    walker.SetSimulated(true);
    EXPECT_THAT(Step(shot), ElementsAre("+hide"));
    // Here the listener's own node is the one that goes, and it is still told of the exit.
    shot.SetActive(false);
    EXPECT_THAT(Step(shot), ElementsAre("-hide"));
    shot.SetActive(true);
    EXPECT_THAT(Step(shot), ElementsAre("+hide"));
    // Both at once leave the world empty, which steps at nothing once their overlap has ended.
    shot.SetActive(false);
    walker.SetActive(false);
    EXPECT_THAT(Step(shot), ElementsAre("-hide"));
    EXPECT_THAT(Step(shot), IsEmpty());
    shot.SetActive(true);
    walker.SetActive(true);
    EXPECT_THAT(Step(shot), ElementsAre("+hide"));
    walker.GetNode().DestroyNow();
    EXPECT_THAT(Step(shot), ElementsAre("-hide"));
}

TEST_F(Physics, TriggerThatLivesForOneFrameBetweenStepsStillHits) {
    Target("a");
    // Lets the target settle in a frame of its own, so that the short frame below has just the new
    // shot to deal with.
    _engine.RunFrame();
    ContactProbe& shot = Shot();
    EXPECT_THAT(Step(shot, 0.001f), ElementsAre("+a"));
}

TEST_F(Physics, ShotThatEndsOnItsFirstHitHitsTheOldestTargetOnlyAndThatTargetIsTold) {
    // Both targets lie 0.4 from the shot, one on each side, so distance cannot decide between them
    // and the order of creation has to.
    auto& first = Target("first", {0.4f, 0}).GetNode().Add<ContactProbe>();
    Target("second", {-0.4f, 0});
    ContactProbe& shot = Shot();
    shot.OnEnter = [&](Collider&) { shot.SetActive(false); };
    EXPECT_THAT(Step(shot), ElementsAre("+first"));
    // The hit switched the shot off, so the overlap ends at the next step, and both sides hear of
    // it.
    EXPECT_THAT(Step(shot), ElementsAre("-first"));
    EXPECT_THAT(first.Events, ElementsAre("+shot", "-shot"));
}

TEST_F(Physics, ListenerThatThrowsDoesNotCostTheOthersTheirContacts) {
    const LogCapture log;
    Target("a");
    Target("b");
    ContactProbe& shot = Shot();
    shot.OnEnter = [](Collider&) { throw std::runtime_error("broken"); };
    EXPECT_THAT(Step(shot), ElementsAre("+a", "+b"));
    // One error for each throw: the exception is caught per contact and logged, and the second
    // target is still reported.
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST_F(Physics, ReportsAgreeWithTheGeometryWhileListenersDestroyAndSpawn) {
    std::minstd_rand random(7);
    // The seed is fixed and a braced list is evaluated from left to right, so x is drawn before y
    // and the run repeats exactly. Positions fall between 0 and 7.99 in steps of 0.01.
    const auto somewhere = [&] { return Vec2{float(random() % 800), float(random() % 800)} / 100; };
    std::vector<ContactProbe*> shots;
    for (int i = 0; i < 30; ++i) {
        Walker(somewhere());
        shots.push_back(&Shot(somewhere()));
    }
    for (int frame = 0; frame < 100; ++frame) {
        for (ContactProbe* shot : shots) {
            shot->SetPosition(somewhere());
            shot->OnEnter = [&](Collider& other) {
                if (random() % 4 != 0)
                    return;
                // The collider hit is the walker's child, so its parent is destroyed, which takes
                // the whole walker out in the middle of the reports. A new one takes its place,
                // and the number of walkers stays at 30.
                other.GetNode().Parent()->DestroyNow();
                Walker(somewhere());
            };
        }
        _engine.RunFrame();
        // The second frame runs without callbacks, so nothing changes during its reports and what
        // the probes hold can be compared with a fresh query.
        for (ContactProbe* shot : shots)
            shot->OnEnter = nullptr;
        _engine.RunFrame();
        for (ContactProbe* shot : shots)
            ASSERT_THAT(shot->Inside, testing::UnorderedElementsAreArray(
                                          _world.OverlapCircle(shot->Position(), 0.5f, LayerHash::EnemyDamageable)));
    }
}

TEST_F(Physics, TriggerThatJoinsALayerOfSolidsSeesThemWhereTheyAreNow) {
    std::minstd_rand random(3);
    const auto somewhere = [&] { return Vec2{float(random() % 3000), float(random() % 300)} / 100; };
    std::vector<Body*> walkers;
    walkers.reserve(300);
    for (int i = 0; i < 300; ++i)
        walkers.push_back(&Walker(somewhere()));
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 3) {
            // Destroying two thirds of the walkers halfway leaves gaps in whatever the world keeps
            // per collider, and the 100 left go on moving for three more frames.
            for (int i = 0; i < 200; ++i)
                walkers[i]->GetNode().DestroyNow();
            walkers.erase(walkers.begin(), walkers.begin() + 200);
        }
        for (Body* walker : walkers)
            walker->SetPosition(somewhere());
        _engine.RunFrame();
    }

    auto& sensor = Circle("sensor", LayerHash::Enemy, {15, 1.5f});
    sensor.SetRadius(4);
    auto& probe = sensor.GetNode().Add<ContactProbe>();
    _engine.RunFrame();
    std::vector<Collider*> expected = _world.OverlapCircle(sensor.Position(), 4, LayerHash::Enemy);
    // The sensor lies on the layer it asks about, so the query finds it as well, but it never
    // enters itself.
    std::erase(expected, &sensor);
    // Keeps the comparison below from passing on two nearly empty sets.
    ASSERT_GT(expected.size(), 10u);
    EXPECT_THAT(probe.Inside, testing::UnorderedElementsAreArray(expected));
}

TEST_F(Physics, WallStopsABodyHoweverFastAndGivesItsNormal) {
    _engine.PersistentScene().Instantiate("wall");
    Body& walker = Walker({-10, 0});
    auto& probe = walker.GetNode().Add<ContactProbe>();
    // Nothing is in the way yet, so the push of 8 is carried out in full, from -10 to -2.
    Walk(walker, {8, 0}, 1);
    EXPECT_NEAR(walker.Position().X, -2, 0.01f);
    // Each push of 30 would jump right over the wall, whose near face is at x = 5; with a radius
    // of 0.5 the walker stops at 4.5. Three pushes against it make one enter, as the contact never
    // ends in between.
    Walk(walker, {30, 0}, 3);
    EXPECT_NEAR(walker.Position().X, 4.5f, 0.05f);
    ASSERT_EQ(probe.Collisions.size(), 1u);
    EXPECT_EQ(probe.Collisions[0].Other->GetNode().Name(), "wall");
    EXPECT_NEAR(probe.Collisions[0].Normal.X, -1, 0.001f);

    // Setting the position is a teleport, so the wall between 4.5 and 9 does not hold it back.
    walker.SetPosition({9, 0});
    Walk(walker, {0.1f, 0}, 1);
    EXPECT_NEAR(walker.Position().X, 9.1f, 0.01f);
}

TEST_F(Physics, ThinBodyThatGivesNoWayStopsAFastOneWhereThereAreNoWalls) {
    for (const bool isFrozen : {false, true}) {
        auto& post = _engine.PersistentScene().Instantiate<Body>("post");
        post.SetPosition({3, 0});
        post.SetKinematic(!isFrozen);
        post.SetFrozen(isFrozen);
        Body& walker = Walker({});
        // The second push would go from 1.9 to 3.8, where the circle has already passed the post,
        // so a look at the end position alone would miss it. The post's face at 2.95 less the
        // radius gives 2.45.
        Walk(walker, {1.9f, 0}, 3);
        EXPECT_NEAR(walker.Position().X, 2.45f, 0.05f) << "frozen " << isFrozen;
        post.GetNode().DestroyNow();
        walker.GetNode().DestroyNow();
    }
}

TEST_F(Physics, BodiesShoveEachOtherWithoutMomentumUnlessFrozenOrKinematic) {
    Body& pusher = Walker({0, 0});
    Body& pushed = Walker({1, 0});
    Walk(pusher, {0.1f, 0}, 20);
    // The pusher asks for 2 units in all, but with equal masses each overlap is shared, so both
    // move by about 1.
    EXPECT_NEAR(pushed.Position().X, 2, 0.15f);
    _engine.Advance(0.2f);
    const Vec2 rest = pushed.Position();
    _engine.Advance(0.5f);
    EXPECT_NEAR(pushed.Position().X, rest.X, 0.01f);

    for (const bool isFrozen : {true, false}) {
        pushed.SetFrozen(isFrozen);
        pushed.SetKinematic(!isFrozen);
        Walk(pusher, {0.1f, 0}, 20);
        // A body that gives no way leaves the whole overlap to the pusher, which stops one
        // diameter short of it.
        EXPECT_NEAR(pushed.Position().X, rest.X, 0.01f);
        EXPECT_NEAR(pusher.Position().X, rest.X - 1, 0.05f);
    }
}

TEST_F(Physics, CrowdThatPressesOnOnePointPacksWithoutPilingUp) {
    std::vector<Body*> crowd;
    for (int i = 1; i <= 80; ++i)
        crowd.push_back(&Walker(Vec2::FromAngle(137.5f * static_cast<float>(i)) * (1.5f * std::sqrt(i))));
    crowd[0]->SetMass(20);
    for (int step = 0; step < 240; ++step) {
        // The clamp caps the step at 0.08 and lets a body nearer than that go just as far as the
        // centre. Over 240 steps that is 19.2 units, enough for the outermost.
        for (Body* body : crowd)
            body->MoveBy(-body->Position().ClampedTo(0.08f));
        _engine.RunFrame();
    }
    // Starts at 1, the distance at which two circles of radius 0.5 touch, so a smaller value
    // measures how deep the worst pair overlaps.
    float closest = 1;
    float farthest = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        farthest = std::max(farthest, crowd[i]->Position().Length());
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            closest = std::min(closest, Distance(crowd[i]->Position(), crowd[j]->Position()));
    }
    EXPECT_GT(closest, 0.75f);
    // Eighty circles of radius 0.5 fill a disc of radius 4.5 at the densest; a loose heap would be far wider.
    EXPECT_LT(farthest, 6.5f);
    EXPECT_LT(crowd[0]->Position().Length(), 2) << "the heavy one shoves its way to the middle";
}

TEST_F(Physics, CrowdPushedAgainstAWallStopsAtItAndShovesEachOtherAlongIt) {
    _engine.PersistentScene().Instantiate("wall");
    std::vector<Body*> row;
    row.reserve(6);
    // The small offsets in y, up to 0.05, break the perfect line; without them nothing would tell
    // a body to which side it should slide.
    for (int i = 0; i < 6; ++i)
        row.push_back(&Walker({static_cast<float>(-12 + i), 0.01f * static_cast<float>(i)}));
    for (int step = 0; step < 200; ++step) {
        for (Body* body : row)
            body->MoveBy({0.1f, 0});
        _engine.RunFrame();
        for (Body* body : row)
            ASSERT_LT(body->Position().X, 4.55f) << "step " << step;
    }
    float spreadY = 0;
    for (Body* body : row)
        spreadY = std::max(spreadY, std::abs(body->Position().Y));
    EXPECT_GT(spreadY, 0.5f) << "those behind slide aside along the wall";
}

TEST_F(Physics, CrowdMemberMeetsAWallThatAppearsOrAPostThatComesAfterItWalkedClearOfThem) {
    Body& walker = Walker({});
    Walk(walker, {0.05f, 0}, 20);
    _engine.PersistentScene().Instantiate("wall");
    // The walker is at 1 when the wall appears, and 60 pushes would take it to 7, so it has to
    // notice a wall that was not there during its earlier steps.
    Walk(walker, {0.1f, 0}, 60);
    EXPECT_NEAR(walker.Position().X, 4.5f, 0.05f);

    walker.SetPosition({-20, 0});
    Walk(walker, {}, 20);
    auto& post = _engine.PersistentScene().Instantiate<Body>("post");
    post.SetPosition({-12, 0});
    // The post moves 8 units to -20, and its left face at -20.05 pushes the idle walker one radius
    // further, to -20.55.
    Walk(post, {-0.1f, 0}, 80);
    EXPECT_NEAR(walker.Position().X, -20.55f, 0.05f);
}

TEST_F(Physics, BodyInsideAMovingBodyIsCarriedAlong) {
    auto& carrier = _engine.PersistentScene().Instantiate<Body>("carrier");
    Body& wave = *carrier.GetNode().Find("wave")->Get<Body>();
    // Each is stepped once before the other and once after it.
    for (Body* last : {&carrier, &wave}) {
        // Switching a body off and on moves it to the end of the stepping order. A ride applied
        // twice, or not at all, in either order would put the wave at start + 2 or leave it at
        // start.
        last->SetEnabled(false);
        last->SetEnabled(true);
        const float start = carrier.Position().X;
        Walk(carrier, {0.1f, 0}, 10);
        EXPECT_NEAR(carrier.Position().X, start + 1, 0.01f);
        EXPECT_NEAR(wave.Position().X, start + 1, 0.01f);
        EXPECT_NEAR(wave.Position().Y, 3, 0.01f);
    }
}

TEST_F(Physics, InterpolationMovesTheNodeButNotTheBodyAndGivesWayToATeleport) {
    constexpr float Quarter = FrameLoop::FixedDeltaTime / 4;
    _world.SetInterpolating(true);
    Body& walker = Walker({});
    walker.SetVelocity({60, 0});
    // Five quarters make one step with a quarter left over: the body has gone 1 unit, while the
    // node is shown a quarter of the way there. The later frames leave two quarters over, hence
    // 0.5 and then 1.5.
    _engine.RunFrame(5 * Quarter);
    EXPECT_NEAR(walker.Position().X, 1, 0.01f);
    EXPECT_NEAR(walker.GetNode().Position().X, 0.25f, 0.01f);
    _engine.RunFrame(Quarter);
    EXPECT_NEAR(walker.GetNode().Position().X, 0.5f, 0.01f);
    _engine.RunFrame(4 * Quarter);
    EXPECT_NEAR(walker.GetNode().Position().X, 1.5f, 0.01f);

    walker.SetPosition({20, 0});
    // Three quarters are now left over and no step has run, yet the node must stand exactly at the
    // new place instead of gliding there from the old one.
    _engine.RunFrame(Quarter);
    EXPECT_EQ(walker.GetNode().Position().X, 20);
    _engine.RunFrame(2 * Quarter);
    EXPECT_NEAR(walker.Position().X, 21, 0.01f);
}

TEST_F(Physics, CastSeesCollidersBeforeAnyStepInOrderOfTouch) {
    Collider& far = Target("far", {6, 0});
    Collider& start = Target("start", {-0.2f, 0});
    Target("beyond", {9, 0});
    Target("off", {3, 0}).SetEnabled(false);
    Circle("gem", LayerHash::PickUpItem, {2, 0});

    // The direction has length 3 but the reach stays 7, so the target at 9 is not met. The one at
    // 6 is touched after 6 - 0.5 - 0.25 = 5.25, and the one already overlapped counts as distance
    // 0 and comes first, though it was created later.
    const std::vector<CastHit> hits = _world.CircleCast({}, 0.25f, {3, 0}, 7, LayerHash::EnemyDamageable);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Other, &start);
    EXPECT_EQ(hits[0].Distance, 0);
    EXPECT_EQ(hits[1].Other, &far);
    EXPECT_NEAR(hits[1].Distance, 5.25f, 1e-4f);
    EXPECT_NEAR(hits[1].Point.X, 5.5f, 1e-4f);
}

} // namespace
} // namespace brackwold
