/*
 * Runs the components' hooks in list order, and ends nodes on request or with their scope.
 * Components enter the lists through Enlist and remember their slots, so Delist needs no search.
 * Run first gives newcomers their Start, then closes gaps, then walks the list. Watch puts a
 * watcher into a scope with its first node, and disposing that watcher ends the scope's nodes.
 */
#include "engine/scene/scene_tree.h"

#include "base/inject/container.h"
#include "engine/scene/component.h"

namespace brackwold {

namespace {

// A slot is the index in the list plus one, which leaves 0 free for "not listed".
constexpr std::int32_t Unlisted = 0;
constexpr std::int32_t Retired = -1;

void CollectNodesOf(const Container& scope, const Node& parent, std::vector<Node*>& found) {
    for (Node* child : parent.Children()) {
        if (&child->Scope() == &scope)
            found.push_back(child);
        // Goes below nodes of other scopes too, since a node may hang under a parent from another
        // scope.
        CollectNodesOf(scope, *child, found);
    }
}

} // namespace

/// A scope disposes its newest objects first, so whoever was given a node is done with it before this runs.
class SceneTree::ScopeWatcher final : public IDisposable {
public:
    ScopeWatcher(SceneTree& tree, const Container& scope) : _tree(tree), _scope(scope) {}

    void Dispose() override {
        _tree.EndNodesOf(_scope);
        // Comes last, so a node made by a destroy hook in the meantime adds no second watcher.
        _tree._watchedScopes.erase(&_scope);
    }

private:
    SceneTree& _tree;
    const Container& _scope;
};

SceneTree::SceneTree(Container& rootScope, Assets& assets) : _assets(assets), _root(new Node(*this, rootScope, {})) {
    _root->_active = true;
}

SceneTree::~SceneTree() {
    _root->DestroyNow();
}

void SceneTree::FixedUpdate() {
    Run(FixedUpdateHook, &Component::FixedUpdate);
}

void SceneTree::Update() {
    Run(UpdateHook, &Component::Update);
}

void SceneTree::LateUpdate() {
    Run(LateUpdateHook, &Component::LateUpdate);
}

void SceneTree::EndDoomedNodes() {
    // By index and up to the current size: a destroy hook may make a node in a disposed scope, and
    // Watch then appends it here.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (Node* node = _doomed[i].Get())
            node->DestroyNow();
    }
    _doomed.clear();
}

void SceneTree::Enlist(Component& component) {
    for (std::size_t hook = 0; hook < HookCount; ++hook) {
        if (component._hookSlots[hook] == Unlisted) {
            _lists[hook].Components.push_back(&component);
            component._hookSlots[hook] = static_cast<std::int32_t>(_lists[hook].Components.size());
        }
    }
}

void SceneTree::Delist(Component& component) {
    for (const Hook hook : {StartHook, FixedUpdateHook, UpdateHook, LateUpdateHook})
        Delist(component, hook);
}

void SceneTree::Delist(Component& component, Hook hook) {
    std::int32_t& slot = component._hookSlots[hook];
    if (slot == Unlisted || slot == Retired)
        return;
    // Blanked, not erased: a walk may be under way, and erasing would shift the entries that it
    // has yet to reach.
    _lists[hook].Components[static_cast<std::size_t>(slot - 1)] = nullptr;
    _lists[hook].HasGaps = true;
    slot = Unlisted;
}

void SceneTree::Retire(Component& component, Hook hook) {
    // Delist needs the old slot to find the entry, so Retired is written after it.
    Delist(component, hook);
    component._hookSlots[hook] = Retired;
}

void SceneTree::CloseGaps(Hook hook) {
    HookList& list = _lists[hook];
    if (!std::exchange(list.HasGaps, false))
        return;
    std::erase(list.Components, nullptr);
    // [A, null, C] has become [A, C], and C's slot goes from 3 to 2.
    std::int32_t slot = 0;
    for (Component* component : list.Components)
        component->_hookSlots[hook] = ++slot;
}

void SceneTree::StartNewcomers() {
    const std::vector<Component*>& waiting = _lists[StartHook].Components;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (Component* component = waiting[i]) {
            // Retired before the call, so Start is not queued again even if it makes the component
            // leave and re-enter the lists.
            Retire(*component, StartHook);
            component->Call(&Component::Start);
        }
    }
    CloseGaps(StartHook);
}

void SceneTree::Run(Hook hook, void (Component::*call)()) {
    StartNewcomers();
    CloseGaps(hook);
    const std::vector<Component*>& components = _lists[hook].Components;
    // The count is taken beforehand, so a component that a hook enlists waits for the next run.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i])
            component->Call(call);
    }
}

void SceneTree::Watch(Node& node) {
    Container& scope = node.Scope();
    if (scope.Lifetime().IsDisposed())
        _doomed.emplace_back(node);
    else if (_watchedScopes.insert(&scope).second)
        scope.Create<ScopeWatcher>(*this, scope);
}

void SceneTree::EndNodesOf(const Container& scope) {
    // Destroy hooks may make further nodes.
    while (true) {
        std::vector<Node*> nodes;
        CollectNodesOf(scope, *_root, nodes);
        // Without this, an ended node that still hangs in the tree would keep the loop going.
        std::erase_if(nodes, [](const Node* node) { return node->_ended; });
        if (nodes.empty())
            return;
        for (Node* node : nodes)
            node->DestroyNow();
    }
}

} // namespace brackwold
