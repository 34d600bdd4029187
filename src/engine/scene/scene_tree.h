#pragma once

#include "base/lifetime/handle.h"

#include <array>
#include <unordered_set>
#include <vector>

namespace brackwold {

class Assets;
class Component;
class Container;
class Node;

/// All nodes of one engine, and the lists of the components that have work to do in a frame.
class SceneTree {
public:
    SceneTree(Container& rootScope, Assets& assets);
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;
    ~SceneTree();

    /// Its children are the roots of the scenes.
    Node& Root() const { return *_root; }
    Assets& Files() const { return _assets; }

    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Ends the nodes on which `Destroy` was called.
    void EndDoomedNodes();

private:
    friend class Component;
    friend class Node;
    friend class NodeBuilder;

    class ScopeWatcher;

    enum Hook { StartHook, FixedUpdateHook, UpdateHook, LateUpdateHook, HookCount };

    /// A component that leaves a list leaves a gap, which is closed before the next walk.
    struct HookList {
        std::vector<Component*> Components;
        bool HasGaps = false;
    };

    void Enlist(Component& component);
    void Delist(Component& component);
    void Delist(Component& component, Hook hook);
    /// The component will never be on this list again.
    void Retire(Component& component, Hook hook);
    void CloseGaps(Hook hook);
    void StartNewcomers();
    void Run(Hook hook, void (Component::*call)());

    /// Sees to it that a new node ends with its scope, wherever in the tree it is by then.
    void Watch(Node& node);
    void EndNodesOf(const Container& scope);

    Assets& _assets;
    Node* _root = nullptr;
    std::array<HookList, HookCount> _lists;
    std::vector<Handle<Node>> _doomed;
    std::unordered_set<const Container*> _watchedScopes;
    /// A stack that nested changes of activity share, so that they allocate nothing.
    std::vector<Component*> _affected;
};

} // namespace brackwold
