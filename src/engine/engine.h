#pragma once

#include "base/frame/frame_loop.h"
#include "base/inject/container.h"
#include "engine/engine_system.h"

#include <memory>
#include <vector>

namespace brackwold {

class Assets;
class HeadlessDevice;
class Scene;
class SceneTree;
struct Device;

/// What a host may choose about an engine. The defaults need no window and no sound device.
struct EngineOptions {
    /// Null for the installed files. They must outlive the engine.
    Assets* Files = nullptr;

    /// Null for a HeadlessDevice of the engine's own. What it refers to must outlive the engine.
    const Device* Host = nullptr;
};

/// The host of everything below the game: it owns the frame loop and the root container with the engine's services,
/// and knows the order of one frame. Only one exists at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    /// Runs one frame that took so much real time.
    void RunFrame(float seconds = FrameLoop::FixedDeltaTime);
    /// Runs as many frames of the usual length as make up the time.
    void Advance(float seconds);

    /// The root container. Game scopes are its children.
    Container& Services() { return _services; }
    /// The scene that lasts as long as the engine.
    Scene& PersistentScene();

    /// Within a step, systems run in the order in which they were added. The system must last as long as the engine.
    void AddSystem(EngineSystem& system) { _systems.push_back(&system); }

private:
    void InstallServices(const EngineOptions& options);
    template <class... Args>
    void RunSystems(void (EngineSystem::*step)(Args...), Args... args);

    std::unique_ptr<HeadlessDevice> _ownDevice;
    FrameLoop _loop;
    Container _services;
    std::unique_ptr<SceneTree> _tree;
    std::vector<EngineSystem*> _systems;
};

} // namespace brackwold
