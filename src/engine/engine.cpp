/*
 * Brings the engine's services up in order, runs its frames and takes everything down again. The
 * constructor fills one container, and InstallServices resolves some of the services at once to
 * add them as systems. In the update steps of a frame, RunFrame lets the loop's phase go first,
 * then the tree's components, then the systems.
 */
#include "engine/engine.h"

#include "base/log/log.h"
#include "base/math/scalar.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/canvas/canvas_system.h"
#include "engine/decor/shine_animation.h"
#include "engine/device/headless_device.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace brackwold {

Engine::Engine(const EngineOptions& options) {
    Assets& assets = options.Files ? *options.Files : Assets::Installed();
    // Must exist before InstallServices, which reads the files through it.
    _tree = std::make_unique<SceneTree>(_services, assets);
    _services.BindInterfacesToInstance(*this);
    _services.BindInterfacesToInstance(_loop);
    _services.BindInterfacesToInstance(assets);
    _services.BindInterfacesToInstance(*_tree);
    InstallServices(options);
    _services.Start();
    // Opened last, so that its nodes end before the services do.
    Scene::Open(_services, "Persistent");
}

Engine::~Engine() {
    // The application hears of the end while its services still resolve. The container is disposed
    // of before the tree, because physics and audio were handed a reference to the tree's files;
    // the members' own order would end the tree first.
    _services.Resolve<Application>().NotifyQuitting();
    _services.Dispose();
    _tree.reset();
    _loop.EndFrame();
}

void Engine::InstallServices(const EngineOptions& options) {
    _services.BindInterfacesAsSingleTo<Application>();
    if (!options.Host)
        _ownDevice = std::make_unique<HeadlessDevice>();
    (options.Host ? *options.Host : _ownDevice->Services()).Install(_services);
    _services.BindInterfacesAsSingleTo<Screen>();
    _services.BindInterfacesToInstance(_tree->Files().Shared<SpriteCatalog>());
    _services.BindInterfacesAsSingleTo<RenderSystem>();
    _services.BindInterfacesAsSingleTo<ShineAnimation>();
    _services.BindInterfacesAsSingleTo<Input>();
    _services.BindInterfacesAsSingleTo<CanvasSystem>();
    // Input comes first, so within a step the systems added after it already find this frame's
    // events.
    AddSystem(_services.Resolve<Input>());
    AddSystem(_services.Resolve<CanvasSystem>());
    _services.BindInterfacesAsSingleTo<PhysicsWorld>(std::ref(_tree->Files()));
    _services.BindInterfacesAsSingleTo<AudioMixer>(std::ref(_tree->Files()));
    AddSystem(_services.Resolve<PhysicsWorld>());
    AddSystem(_services.Resolve<AudioMixer>());
}

Scene& Engine::PersistentScene() {
    return Scene::Of(_services);
}

template <class... Args>
void Engine::RunSystems(void (EngineSystem::*step)(Args...), Args... args) {
    // Goes by index and reads the size anew, so a system may be added during a step: it joins that
    // same step, even if the vector has to move.
    for (std::size_t i = 0; i < _systems.size(); ++i)
        RunGuarded("Engine system", [&] { (_systems[i]->*step)(args...); });
}

void Engine::RunFrame(float seconds) {
    _loop.BeginFrame(seconds);
    RunSystems(&EngineSystem::BeginFrame);
    RunSystems(&EngineSystem::ReadInput);

    while (_loop.NextFixedStep()) {
        _loop.RunPhase(FramePhase::FixedUpdate);
        _tree->FixedUpdate();
        RunSystems(&EngineSystem::FixedStep, FrameLoop::FixedDeltaTime);
    }
    // Read after the loop above, once the frame's fixed steps are used up.
    RunSystems(&EngineSystem::Interpolate, _loop.FixedStepFraction());

    _loop.RunPhase(FramePhase::Update);
    _tree->Update();
    RunSystems(&EngineSystem::Animate);
    _loop.RunPhase(FramePhase::LateUpdate);
    _tree->LateUpdate();
    RunSystems(&EngineSystem::Layout);
    RunSystems(&EngineSystem::Draw);

    _loop.RunPhase(FramePhase::EndOfFrame);
    RunSystems(&EngineSystem::EndFrame);
    _tree->EndDoomedNodes();
    _loop.EndFrame();
}

// Rounds to whole frames: 2.4 frame lengths run 2 frames, while zero or negative time runs none.
void Engine::Advance(float seconds) {
    for (int frames = RoundToInt(seconds / FrameLoop::FixedDeltaTime); frames > 0; --frames)
        RunFrame();
}

} // namespace brackwold
