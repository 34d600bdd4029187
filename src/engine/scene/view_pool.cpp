/*
 * Lends out nodes made from one template and takes them back for reuse. Idle nodes wait switched
 * off under an inactive store node, and `_idle` is a stack, so the last one back is the first one
 * out. `_entries` holds whether a node is idle and the lease that ties it to an owner. Both a
 * direct return and the end of a lease go through Despawn.
 */
#include "engine/scene/view_pool.h"

#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace brackwold {

NodePool::NodePool(Container& scope, TemplateRef source, int initialSize, bool activateOnSpawn)
    : _scope(scope),
      _source(std::move(source)),
      _activateOnSpawn(activateOnSpawn),
      _store(CreateNode(scope, fmt::format("ViewPool[{}]", _source.Name))) {
    _store->SetActive(false);
    for (int i = 0; i < initialSize; ++i)
        Despawn(Create());
}

Node& NodePool::Spawn(const Placement& placement, IDisposer* owner) {
    Node& node = TakeIdle();
    EntryOf(node).IsIdle = false;
    node.SetParent(placement.Parent, placement.KeepWorldTransform);
    if (placement.Position) {
        node.SetPosition(*placement.Position);
        node.SetRotation(placement.Rotation);
    }
    if (owner)
        Lend(node, *owner);
    // If the lease has already ended inside Lend, the node is idle again and must stay switched
    // off.
    if (_activateOnSpawn && !EntryOf(node).IsIdle)
        node.SetActive(true);
    return node;
}

void NodePool::Despawn(Node& node) {
    if (node.IsDestroyed()) {
        _entries.erase(&node);
        return;
    }
    Entry& entry = EntryOf(node);
    // The flag is set before the lease is disposed of, because the lease's action calls Despawn
    // again. That call ends here, as does a second return, so a node cannot enter `_idle` twice.
    if (std::exchange(entry.IsIdle, true))
        return;
    std::exchange(entry.Lease, {}).Dispose();
    node.SetActive(false);
    if (!_store || _store->IsDestroyed()) {
        node.Destroy();
        return;
    }
    node.SetParent(_store.Get());
    _idle.emplace_back(node);
}

void NodePool::Dispose() {
    _idle.clear();
    if (_store)
        _store->Destroy();
    Expire();
}

Node& NodePool::TakeIdle() {
    while (!_idle.empty()) {
        Node* node = _idle.back().Get();
        _idle.pop_back();
        if (node && !node->IsDestroyed())
            return *node;
    }
    return Create();
}

NodePool::Entry& NodePool::EntryOf(Node& node) {
    Entry& entry = _entries[&node];
    // An empty handle means a new entry or a dead node's address in use again; either way the
    // state starts afresh.
    if (!entry.Subject)
        entry = {node};
    return entry;
}

Node& NodePool::Create() {
    Node& node = InstantiateTemplate(_scope, _source, _store.Get());
    node.SetActive(false);
    return node;
}

void NodePool::Lend(Node& node, IDisposer& owner) {
    const Disposable lease = Disposable::Create([pool = Handle<NodePool>(this), lent = Handle<Node>(node)] {
        if (lent && pool)
            pool->Despawn(*lent);
        else if (lent)
            lent->Destroy();
    });
    EntryOf(node).Lease = lease;
    lease.AddTo(owner);
}

} // namespace brackwold
