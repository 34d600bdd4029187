/*
 * Plays the crowd scene on the engine with the game itself switched off, and reports its frame
 * costs beside those of the same scene on bare Box2D. Walkers and orbiters are components that
 * take their moves from the shared choreography, each counting its own fixed steps. Once the
 * frames have run, the orbiters' trigger counts are summed and the bare scene is measured.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "playtest/bench/benchmark.h"
#include "playtest/bench/crowd_scene.h"

namespace brackwold {
namespace {

class CrowdWalker final : public Component {
    COMPONENT(CrowdWalker);

    void Awake() override { _body = &GetNode().Require<Body>(); }
    // Counting starts at 1, as in the bare scene, since step 0 is the starting position.
    void FixedUpdate() override { _body->MoveBy(CrowdScene::Stride(_body->Position(), ++_step)); }

    Body* _body = nullptr;
    int _step = 0;
};

class CrowdOrbiter final : public Component, public ITriggerListener {
public:
    COMPONENT(CrowdOrbiter);

    // Chooses the orbit. It must be set before the first fixed update, which already moves the
    // body by it.
    int Index = 0;
    int Enters = 0;

private:
    void Awake() override { _body = &GetNode().Require<Body>(); }
    void FixedUpdate() override { _body->MovePosition(CrowdScene::OrbiterPosition(Index, ++_step)); }
    // Counts entries and not overlaps: a walker that leaves and comes back counts twice.
    void OnTriggerEnter(Collider&) override { ++Enters; }

    Body* _body = nullptr;
    int _step = 0;
};

void AddCircle(Node& node, LayerHash layer, float radius) {
    node.SetLayer(layer);
    auto& collider = node.Add<CircleCollider>();
    collider.SetRadius(radius);
    // Only the enemy layer gets solid circles; on the other layers the circle is a trigger.
    collider.SetSolid(layer == LayerHash::Enemy);
}

Node& AddFigure(Scene& scene, Vec2 position, LayerHash layer, float radius) {
    Node& node = scene.CreateNode("figure");
    node.SetPosition(position);
    node.Add<Body>();
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.SetSprite("effects/dot");
    // The sprite is as wide as the circle, 0.8 for a radius of 0.4, so the drawn figure matches
    // its collider.
    sprite.SetSize(Vec2::Uniform(2 * radius));
    AddCircle(node, layer, radius);
    return node;
}

void Run(CommandLine& arguments, const HarnessOptions& options) {
    arguments.RequireEnd();
    HarnessOptions engineAlone = options;
    engineAlone.StartsGame = false;
    Harness game(engineAlone);
    Scene& scene = game.GetEngine().PersistentScene();

    // Built as the game's enemies are: a solid for the crowd, and a trigger for weapons to hit.
    for (int i = 0; i < CrowdScene::Walkers; ++i) {
        Node& walker = AddFigure(scene, CrowdScene::WalkerStart(i), LayerHash::Enemy, CrowdScene::WalkerRadius);
        // The trigger sits on a child because a node has one layer, and this circle needs another
        // than the solid one.
        AddCircle(walker.CreateChild(), LayerHash::EnemyDamageable, CrowdScene::WalkerRadius);
        walker.Add<CrowdWalker>();
    }
    std::vector<CrowdOrbiter*> orbiters;
    for (int i = 0; i < CrowdScene::Orbiters; ++i) {
        Node& node =
            AddFigure(scene, CrowdScene::OrbiterPosition(i, 0), LayerHash::PlayerWeapon, CrowdScene::OrbiterRadius);
        orbiters.emplace_back(&node.Add<CrowdOrbiter>())->Index = i;
    }

    // This callback runs after the last timed frame, so neither the sum nor the bare scene's run
    // adds to the engine's figures.
    ReportFrames(game, CrowdScene::Steps, [&] {
        int enters = 0;
        for (const CrowdOrbiter* orbiter : orbiters)
            enters += orbiter->Enters;
        const CrowdFloor floor = MeasureCrowdFloor();
        return fmt::format(R"("enters": {}, "floor_enters": {}, "floor_ms": {:.3f})", enters, floor.Enters,
                           floor.Milliseconds);
    });
}

const Registered<Benchmark> Crowd({"crowd", Run});

} // namespace
} // namespace brackwold
