/*
 * Runs a component's life from construction to its end. Construct passes the node and type to the
 * base constructor through pendingConstruction, Wake calls Awake once, RefreshRunning turns
 * changes of state into OnEnable and OnDisable, and End shuts everything down. Hooks go through
 * Call, so one that throws cannot cut these sequences short.
 */
#include "engine/scene/component.h"

#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "engine/scene/scene_tree.h"

namespace brackwold {

namespace {

/// What `Construct` hands to the constructor of the base class, which runs before a subclass injects its fields.
struct Construction {
    const ComponentType& Type;
    Node& Owner;
    // Filled by the base constructor but kept here, so that injection still works while the
    // subclass's fields are initialized.
    std::optional<InjectionContext> Context;
};

Construction* pendingConstruction = nullptr;

} // namespace

struct Component::Extras {
    TransientDisposer WhileEnabled;
    Subject<Unit> Enabled;
    Subject<Unit> Disabled;
    Subject<Unit> Destroyed;
};

Component* Component::Construct(const ComponentType& type, Node& node) {
    if (!type.Create)
        throw std::logic_error(fmt::format("{} cannot be created without arguments", type.Id->Name()));
    Construction construction{type, node};
    pendingConstruction = &construction;
    // Also clears the pointer when Create throws before the base constructor has taken it.
    const Finally done([] { pendingConstruction = nullptr; });
    return type.Create();
}

Component::Component() {
    Construction* construction = std::exchange(pendingConstruction, nullptr);
    if (!construction)
        throw std::logic_error("A component is made by Node::Add or by a template");
    _node = &construction->Owner;
    _type = &construction->Type;
    construction->Context.emplace(_node->Scope(), _type->Id, &_lifetime);
}

// Defined here because Extras is incomplete in the header.
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

IDisposer& Component::WhileEnabled() {
    // What is added while End is still running goes to the lifetime, which End disposes near its
    // close.
    return _ended ? Lifetime() : GetExtras().WhileEnabled;
}

Observable<Unit> Component::OnEnabled() {
    return GetExtras().Enabled;
}

Observable<Unit> Component::OnDisabled() {
    return GetExtras().Disabled;
}

Observable<Unit> Component::OnDestroyed() {
    return GetExtras().Destroyed;
}

float Component::DeltaTime() {
    return FrameLoop::Current().DeltaTime();
}

float Component::UnscaledDeltaTime() {
    return FrameLoop::Current().UnscaledDeltaTime();
}

void Component::FixedUpdate() {
    _node->Tree().Retire(*this, SceneTree::FixedUpdateHook);
}

void Component::Update() {
    _node->Tree().Retire(*this, SceneTree::UpdateHook);
}

void Component::LateUpdate() {
    _node->Tree().Retire(*this, SceneTree::LateUpdateHook);
}

Component::Extras& Component::GetExtras() {
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        LogException(fmt::format("{} on {}", _type->Id->Name(), _node->Path()));
    }
}

void Component::Wake() {
    if (_awake || _ended)
        return;
    // Set before the hook, so that a nested Wake cannot run Awake twice.
    _awake = true;
    Call(&Component::Awake);
}

void Component::RefreshRunning() {
    const bool running = _enabled && _awake && !_ended && _node->IsActive();
    // The new state is stored before any hook runs, so a hook that calls SetEnabled gets a nested
    // change and not a repeat of this one.
    if (std::exchange(_running, running) == running)
        return;
    if (running) {
        _node->Tree().Enlist(*this);
        Call(&Component::OnEnable);
        // OnEnable may have disabled the component again; Disabled has then been sent already, and
        // Enabled must not follow it.
        if (_extras && _running)
            _extras->Enabled.OnNext();
        return;
    }
    _node->Tree().Delist(*this);
    if (_extras)
        _extras->WhileEnabled.Clear();
    Call(&Component::OnDisable);
    if (_extras)
        _extras->Disabled.OnNext();
}

void Component::End() {
    // With _ended set, RefreshRunning can only switch the component off, and a second End does
    // nothing.
    if (std::exchange(_ended, true))
        return;
    RefreshRunning();
    EndTasks();
    // A component that never woke gets no OnDestroy.
    if (_awake)
        Call(&Component::OnDestroy);
    if (_extras) {
        _extras->WhileEnabled.Dispose();
        _extras->Destroyed.OnNext();
        for (Subject<Unit>* stream : {&_extras->Enabled, &_extras->Disabled, &_extras->Destroyed})
            stream->OnCompleted();
    }
    // Comes after OnDestroy and the Destroyed stream, so both can still use what the lifetime
    // holds.
    _lifetime.Dispose();
    Expire();
}

} // namespace brackwold
