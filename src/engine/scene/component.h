#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/observable.h"
#include "base/tasks/task_owner.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace brackwold {

class Drawable;
struct ComponentPlan;

/// A piece of behaviour on a node. Every view of the game is one:
///
///     class ArrowView : public Component {
///         COMPONENT(ArrowView, _tip, _speed);
///
///         void Update() override { GetNode().Translate(_tip->Right() * _speed * DeltaTime()); }
///
///         IAudioService& _audio = Inject();
///         Node* _tip = nullptr; // The template's node named "tip".
///         float _speed = 10;    // The attribute speed="12".
///     };
///
/// The listed fields are set by the time of `Awake`, not yet in the constructor. Hooks may change the tree freely;
/// an exception that leaves one is logged and the frame goes on. Tasks end with the component, not when it is disabled.
class Component : public Tracked, public TaskOwner, public OnObjectHeap {
public:
    /// Components are made by nodes and templates only.
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *_node; }
    const ComponentType& Type() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    Vec2 Position() const { return _node->Position(); }
    void SetPosition(Vec2 position) { _node->SetPosition(position); }
    float Rotation() const { return _node->Rotation(); }
    void SetRotation(float degrees) { _node->SetRotation(degrees); }
    Vec2 LocalPosition() const { return _node->LocalPosition(); }
    void SetLocalPosition(Vec2 position) { _node->SetLocalPosition(position); }
    Vec2 LocalScale() const { return _node->LocalScale(); }
    void SetLocalScale(Vec2 scale) { _node->SetLocalScale(scale); }
    void SetLocalScale(float scale) { _node->SetLocalScale(scale); }
    bool IsActive() const { return _node->IsActive(); }
    void SetActive(bool active) { _node->SetActive(active); }
    /// Destroys the whole node.
    void DestroyNode() { _node->Destroy(); }

    /// Ends when the component is destroyed. It is also what an injected `IDisposer` refers to.
    IDisposer& Lifetime() { return _lifetime; }
    /// Is cleared each time the component is disabled, which for a pooled view is each time it is returned.
    IDisposer& WhileEnabled();
    Observable<Unit> OnEnabled();
    Observable<Unit> OnDisabled();
    Observable<Unit> OnDestroyed();

    /// Spares the walk that draws the tree a cast for each component.
    virtual Drawable* AsDrawable() { return nullptr; }

protected:
    /// Once, as soon as the whole template is built, active or not. Children wake before their parents.
    virtual void Awake() {}
    /// Whenever the component becomes both enabled and active, and whenever it stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first per-frame hook.
    virtual void Start() {}
    /// Once, after the last `OnDisable`, while the rest of the subtree can still be used.
    virtual void OnDestroy() {}
    /// After this node or one above it got another parent.
    virtual void OnParentChanged() {}
    /// After a child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// Seconds of game time in this frame, or in this step inside `FixedUpdate`.
    static float DeltaTime();
    static float UnscaledDeltaTime();

private:
    friend class Node;
    friend class NodeBuilder;
    friend class SceneTree;

    /// Per-frame hooks to override, called in the order in which components were enabled. The versions here take the
    /// component off their list for good, which is why overrides cannot call them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    /// Streams and the like, which most components never ask for.
    struct Extras;

    /// Creates a component on a node, with the injection of the node's scope.
    static Component* Construct(const ComponentType& type, Node& node);

    Extras& GetExtras();
    void Call(void (Component::*hook)());
    void Wake();
    void RefreshRunning();
    void End();

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    /// What the template said about this component; null for one that was added by code.
    const ComponentPlan* _plan = nullptr;
    Disposer _lifetime;
    std::unique_ptr<Extras> _extras;
    /// For each of the tree's hook lists, the place in it counted from 1, or one of the tree's markers.
    std::array<std::int32_t, 4> _hookSlots{};
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _ended = false;
};

} // namespace brackwold
