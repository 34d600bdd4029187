#include "engine/scene/node.h"

#include "base/frame/frame_loop.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace brackwold {

Node::Node(SceneTree& tree, Container& scope, std::string name) : _tree(tree), _scope(scope), _name(std::move(name)) {}

Node::~Node() {
    for (auto component = _components.rbegin(); component != _components.rend(); ++component)
        delete *component;
}

std::string Node::Path() const {
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetLayer(LayerHash layer) {
    if (std::exchange(_layer, layer) != layer)
        Notify(&Component::OnLayerChanged);
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    // The walk passes over inactive nodes, so what lies below may have changed unseen while this one slept.
    ForgetDrawnAreaUpToRoot();
    RefreshActive();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void Node::RefreshActive() {
    // All flags are settled before the first hook runs, so hooks see a consistent tree and may change it.
    std::vector<Component*>& affected = _tree._affected;
    const std::size_t first = affected.size();
    SpreadActive(affected);
    for (std::size_t i = first; i < affected.size(); ++i)
        affected[i]->RefreshRunning();
    affected.resize(first);
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_doomed && _parent && _parent->_active;
    if (std::exchange(_active, active) == active)
        return;
    for (Node* child : _children)
        child->SpreadActive(affected);
    affected.insert(affected.end(), _components.begin(), _components.end());
}

void Node::Notify(void (Component::*hook)()) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_awake && !_components[i]->_ended)
            _components[i]->Call(hook);
    }
}

void Node::NotifySubtree(void (Component::*hook)()) {
    Notify(hook);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->NotifySubtree(hook);
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
    if (_ended)
        return;
    Node& next = parent ? *parent : Scene::Of(_scope).Root();
    if (next.IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot become a child of itself", Path()));
    if (&next == _parent) {
        SetAsLastSibling();
        return;
    }
    Node* const previous = _parent;
    const auto reattach = [&] {
        Detach();
        AttachTo(next);
    };
    if (keepWorldTransform) {
        const Vec2 position = Position();
        const float rotation = Rotation();
        const Vec2 scale = WorldScale();
        const Vec2 outer = next.WorldScale();
        reattach();
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale({outer.X == 0 ? _scale.X : scale.X / outer.X, outer.Y == 0 ? _scale.Y : scale.Y / outer.Y});
    } else {
        reattach();
    }
    NotifySubtree(&Component::OnParentChanged);
    RefreshActive();
    if (previous)
        previous->Notify(&Component::OnChildrenChanged);
    next.Notify(&Component::OnChildrenChanged);
}

void Node::CountDrawables(int change) {
    for (Node* node = this; node; node = node->_parent) {
        node->_drawablesBelow += change;
        node->_drawnAreaIsKnown = node->_loneIsKnown = false;
    }
}

void Node::KeepDrawnArea(const Rect& area, Component* loneDrawable) const {
    // Found afresh first, since that forgets the area.
    WorldTransform();
    _drawnArea = area;
    _loneDrawable = loneDrawable;
    _drawnAreaIsKnown = _loneIsKnown = true;
}

void Node::ForgetDrawnArea() {
    // A node whose area is unknown has none known above it either, except over subtrees that the walk passes over as
    // empty or inactive, or whose world transform was found afresh; drawables arriving and nodes waking forget all the
    // way up. The same holds for the lone drawable, which only what forgets both forgets.
    for (Node* node = this; node && (node->_drawnAreaIsKnown || node->_loneIsKnown); node = node->_parent)
        node->_drawnAreaIsKnown = node->_loneIsKnown = false;
}

void Node::ForgetDrawnPlace() {
    // An area found from the lone drawable was kept without a walk below, so the nodes between may know only that.
    for (Node* node = this; node && (node->_drawnAreaIsKnown || node->_loneIsKnown); node = node->_parent)
        node->_drawnAreaIsKnown = false;
}

void Node::ForgetDrawnAreaUpToRoot() {
    for (Node* node = this; node; node = node->_parent)
        node->_drawnAreaIsKnown = node->_loneIsKnown = false;
}

void Node::AttachTo(Node& parent) {
    MarkWorldStale();
    if (parent._ended) {
        // A callback that comes late may still fill a node that is gone. What it adds goes the same way.
        _doomed = true;
        _tree._doomed.emplace_back(this);
    }
    _parent = parent._ended ? &_tree.Root() : &parent;
    _parent->_children.push_back(this);
    if (_drawablesBelow > 0)
        _parent->CountDrawables(_drawablesBelow);
}

void Node::Detach() {
    if (!_parent)
        return;
    if (_drawablesBelow > 0)
        _parent->CountDrawables(-_drawablesBelow);
    std::vector<Node*>& siblings = std::exchange(_parent, nullptr)->_children;
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to)
        return;
    std::vector<Node*>& siblings = _parent->_children;
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, this);
    _parent->Notify(&Component::OnChildrenChanged);
}

Node& Node::CreateChild(std::string name) {
    return NodeBuilder::CreateEmpty(_scope, *this, std::move(name));
}

Node& Node::Instantiate(const TemplateRef& source) {
    return NodeBuilder::Instantiate(_scope, *this, source);
}

Node& Node::Clone(Node* parent) const {
    return NodeBuilder::Clone(*this, parent ? *parent : Scene::Of(_scope).Root());
}

Component& Node::Add(const ComponentType& type) {
    return NodeBuilder::AddComponent(*this, type);
}

void Node::Destroy() {
    if (std::exchange(_doomed, true))
        return;
    _tree._doomed.emplace_back(this);
    SetActive(false);
}

void Node::DestroyNow() {
    if (std::exchange(_ended, true))
        return;
    _doomed = true;
    RefreshActive();
    for (std::size_t i = _components.size(); i-- > 0;)
        _components[i]->End();
    while (!_children.empty()) {
        // A child that has ended and is still here is the one whose hook is destroying this node.
        Node& child = *_children.back();
        if (child._ended)
            child.Detach();
        else
            child.DestroyNow();
    }
    Node* const parent = _parent;
    WorldTransform();
    Detach();
    Expire();
    ReleaseAtEndOfFrame(std::unique_ptr<Node>(this));
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

void Node::DestroyChildren() {
    const std::vector<Node*> children = _children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->_parent == this)
            (*child)->Destroy();
    }
}

} // namespace brackwold
