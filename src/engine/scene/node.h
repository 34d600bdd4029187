#pragma once

#include "base/inject/type_id.h"
#include "base/lifetime/handle.h"
#include "base/lifetime/object_heap.h"
#include "base/math/affine.h"
#include "base/math/rect.h"
#include "engine/scene/layer_hash.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class Component;
class Container;
class SceneTree;
struct ComponentType;
struct TemplateRef;

template <class T>
const ComponentType& ComponentTypeOf();

/// One thing in the scene tree: a name, a transform, an active flag, children and components.
///
/// A node belongs to its parent. It ends when it is destroyed, with its parent, or with the scope that made it,
/// whichever comes first. Keep a `Handle<Node>` to one that may end before you do.
class alignas(64) Node final : public Tracked, public OnObjectHeap {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene's root down to this node, as in "Home/ShopPanel/closeButton".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    LayerHash Layer() const { return _layer; }
    void SetLayer(LayerHash layer);
    SceneTree& Tree() const { return _tree; }
    /// The container that injects this node's components.
    Container& Scope() const { return _scope; }

    Vec2 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2::Uniform(scale)); }

    /// From this node's space to the world. Cached: it costs nothing while neither the node nor a parent moves.
    const Affine& WorldTransform() const {
        if (_worldIsStale)
            RefreshWorld();
        return _world;
    }
    /// Differs from any earlier value once the world transform may have changed. Never zero.
    std::uint32_t TransformStamp() const {
        WorldTransform();
        return _transformStamp;
    }
    Vec2 Position() const { return WorldTransform().Origin; }
    /// The turn in the world. A mirrored parent reverses the local turn, and adds none of its own.
    float Rotation() const;
    /// The product of the scales from the root down; exact unless an unevenly scaled parent holds a turned child.
    Vec2 WorldScale() const;
    /// Where the node's own X and Y axes point in the world, at length 1.
    Vec2 Right() const { return WorldTransform().XAxis.Normalized(); }
    Vec2 Up() const { return WorldTransform().YAxis.Normalized(); }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().ApplyToPoint(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().ApplyToPoint(worldPoint); }

    bool IsActiveSelf() const { return _activeSelf; }
    /// True while this node and all its parents are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    Node* Parent() const { return _parent; }
    /// Becomes the last child. No parent means the root of the scene that this node's scope belongs to.
    void SetParent(Node* parent, bool keepWorldTransform = false);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// In drawing order. Walk a copy if the loop adds, moves or reorders children; destroying them is safe.
    std::span<Node* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// The nearest descendant of that name, active or not. In "row/icon" each step may skip levels.
    Node* Find(std::string_view path) const;

    /// A new, empty, active last child.
    Node& CreateChild(std::string name = {});
    /// Builds a template as the last child, injected by this node's scope. Throws `ContentError`.
    Node& Instantiate(const TemplateRef& source);
    /// Copies the subtree with the present values of all listed fields; fields that point into it point into the copy.
    Node& Clone(Node* parent) const;

    /// Deactivates the node now and ends it, with all below it, at the end of the frame. Harmless when repeated.
    void Destroy();
    /// Runs the destroy hooks and leaves the tree at once. The memory stays valid until the end of the frame.
    void DestroyNow();
    void DestroyChildren();
    /// True from the call of `Destroy` on this node, or once it has ended with a parent.
    bool IsDestroyed() const { return _doomed; }

    std::span<Component* const> Components() const { return _components; }
    /// How many of this node's components are drawables, enabled or not.
    int DrawableCount() const { return _ownDrawables; }
    /// The drawables of this node and of everything below it, enabled or not. The draw walk skips a subtree with none.
    int DrawablesBelow() const { return _drawablesBelow; }

    /// A box round all that the active part of this subtree may draw in the world. The draw walk keeps it, so as to
    /// pass over a subtree out of sight without reading it. Null until the walk has found it, and again once something
    /// below moves, arrives, leaves, wakes or changes its bounds, or this node moves in the world.
    const Rect* DrawnArea() const {
        WorldTransform();
        return _drawnAreaIsKnown ? &_drawnArea : nullptr;
    }
    /// Asks for what the walks over the tree read of a node, so that its fetch overlaps other work.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_world);
    }
    /// The one drawable below that shows anything, if there is just one, so that the kept area is its bounds. It is
    /// known as long as the area, and also after moves: a move changes where things are drawn, not what is.
    Component* LoneDrawable() const { return _loneIsKnown ? _loneDrawable : nullptr; }
    void KeepDrawnArea(const Rect& area, Component* loneDrawable) const;
    /// For a drawable whose bounds have changed: forgets the area of this node and of those above it, and which
    /// drawable is alone below them.
    void ForgetDrawnArea();

    /// Creates a component, with the others that it needs, and wakes it.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentTypeOf<T>()));
    }
    Component& Add(const ComponentType& type);

    /// The first component that is a T, which may be an interface; null if there is none.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindOwn(&Cast<T>));
    }
    /// Throws `ContentError` if there is none.
    template <class T>
    T& Require() const {
        return *static_cast<T*>(RequireOwn(&Cast<T>, TypeIdOf<T>));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Searches this node and then its parents, active or not.
    template <class T>
    T* GetInParent() const {
        return static_cast<T*>(FindAbove(&Cast<T>));
    }
    /// Searches this node and then its descendants, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        return static_cast<T*>(FindBelow(&Cast<T>));
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (void* found : CollectBelow(&Cast<T>))
            all.push_back(static_cast<T*>(found));
        return all;
    }

private:
    friend class Component;
    friend class NodeBuilder;
    friend class SceneTree;

    using Caster = void* (*)(Component*);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    Node(SceneTree& tree, Container& scope, std::string name);

    void* FindOwn(Caster cast) const;
    void* RequireOwn(Caster cast, TypeId type) const;
    void* FindAbove(Caster cast) const;
    void* FindBelow(Caster cast) const;
    std::vector<void*> CollectBelow(Caster cast) const;

    void RefreshWorld() const;
    void MarkWorldStale();
    void CountDrawables(int change);
    void ForgetDrawnAreaUpToRoot();
    /// After a move: forgets only where the subtrees above draw.
    void ForgetDrawnPlace();
    void AttachTo(Node& parent);
    void Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void NotifySubtree(void (Component::*hook)());

    // The walks that draw the tree and mark it stale find all they need of most nodes in this first cache line.
    mutable bool _worldIsStale = true;
    mutable bool _drawnAreaIsKnown = false;
    mutable bool _loneIsKnown = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    bool _ended = false;
    int _ownDrawables = 0;
    int _drawablesBelow = 0;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    mutable Component* _loneDrawable = nullptr;

    // The second line holds the transforms, so that a refresh of the world transform reads and writes only these two
    // lines, and what the walk reads to pass over a subtree. Finding the world transform afresh forgets the area.
    mutable Affine _world;
    mutable std::uint32_t _transformStamp = 0;
    float _rotation = 0;
    Vec2 _position;
    Vec2 _scale = Vec2::One();
    mutable Rect _drawnArea;
    std::vector<Component*> _components;
    LayerHash _layer = LayerHash::Default;
    SceneTree& _tree;
    Container& _scope;
    std::string _name;
    std::string _tag;
};

} // namespace brackwold
