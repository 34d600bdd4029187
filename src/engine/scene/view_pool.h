#pragma once

#include "base/inject/container.h"
#include "engine/scene/i_view_pool.h"
#include "engine/scene/node.h"

#include <optional>
#include <unordered_map>

namespace brackwold {

/// The whole of `ViewPool` that does not depend on the view's class.
class NodePool final : public Tracked {
public:
    struct Placement {
        Node* Parent = nullptr;
        bool KeepWorldTransform = false;
        std::optional<Vec2> Position;
        float Rotation = 0;
    };

    NodePool(Container& scope, TemplateRef source, int initialSize, bool activateOnSpawn);

    Node& Spawn(const Placement& placement, IDisposer* owner = nullptr);
    void Despawn(Node& node);
    /// Destroys the idle nodes. Those in use are destroyed when they come back.
    void Dispose();

    const TemplateRef& Template() const { return _source; }

private:
    /// The pool's knowledge of one node. The handle tells a new node from a dead one at the same address.
    struct Entry {
        Handle<Node> Subject;
        bool IsIdle = false;
        Disposable Lease;
    };

    Node& TakeIdle();
    Entry& EntryOf(Node& node);
    Node& Create();
    void Lend(Node& node, IDisposer& owner);

    Container& _scope;
    TemplateRef _source;
    bool _activateOnSpawn;
    Handle<Node> _store;
    std::vector<Handle<Node>> _idle;
    std::unordered_map<const Node*, Entry> _entries;
};

/// See `IViewPool`. Made by `BindViewPool` and `InstantiateViewPool`.
template <class T>
class ViewPool final : public IViewPool<T>, public IDisposable {
public:
    ViewPool(TemplateRef source, int initialSize, bool activateOnSpawn)
        : _pool(Inject(), std::move(source), initialSize, activateOnSpawn) {}

    T& Spawn(Node* parent, bool keepWorldTransform) override { return Take({parent, keepWorldTransform}); }
    T& Spawn(Vec2 position, float rotation, Node* parent) override { return Take({parent, false, position, rotation}); }
    T& Spawn(IDisposer& owner, Node* parent, bool keepWorldTransform) override {
        return Take({parent, keepWorldTransform}, &owner);
    }
    T& Spawn(IDisposer& owner, Vec2 position, float rotation, Node* parent) override {
        return Take({parent, false, position, rotation}, &owner);
    }
    void Despawn(T& view) override { _pool.Despawn(view.GetNode()); }
    const TemplateRef& Template() const override { return _pool.Template(); }
    void Dispose() override { _pool.Dispose(); }

private:
    T& Take(const NodePool::Placement& placement, IDisposer* owner = nullptr) {
        return _pool.Spawn(placement, owner).template Require<T>();
    }

    NodePool _pool;
};

} // namespace brackwold
