/*
 * Builds subtrees of nodes from nothing, from a template plan or from an existing node, and adds
 * single components to nodes. A subtree grows in phases: nodes and components are made asleep,
 * links are bound, values are set, and Finish wakes the result and spreads the active flag. A
 * component that wakes thus finds its subtree linked and filled. Positions in the builder's node
 * list matter: plans refer to nodes by them, and a clone pairs copies with originals through them.
 */
#include "engine/scene/node_builder.h"

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/templates/template_library.h"

namespace brackwold {

Node& NodeBuilder::CreateEmpty(Container& scope, Node& parent, std::string name) {
    NodeBuilder builder(parent);
    builder.NewNode(scope, parent, std::move(name));
    return builder.Finish();
}

Node& NodeBuilder::Instantiate(Container& scope, Node& parent, const TemplateRef& source) {
    const TemplatePlan& plan = parent.Tree().Files().Shared<TemplateLibrary>().Get(source.Name);
    NodeBuilder builder(parent);
    for (const NodePlan& node : plan.Nodes)
        builder.NewPlannedNode(scope, node);

    // A setter may add components, and may rely on links and on the children's values.
    std::vector<Component*> components;
    // Parents precede their children in the list, so walking it backwards handles descendants
    // first: a root 0, its child 1 and grandchild 2 come as 2, 1, 0.
    for (auto node = builder._nodes.rbegin(); node != builder._nodes.rend(); ++node)
        components.insert(components.end(), (*node)->_components.begin(), (*node)->_components.end());
    for (Component* component : components)
        builder.BindLinks(*component);
    for (Component* component : components)
        ApplySettings(*component);
    return builder.Finish();
}

Node& NodeBuilder::Clone(const Node& original, Node& parent) {
    // Otherwise the copy would land among the very children that are being copied.
    if (parent.IsInside(original))
        throw std::logic_error(fmt::format("{} cannot be cloned into itself", original.Path()));
    NodeBuilder builder(parent);
    builder.NewCopiedNode(original, parent);
    const auto forEachPair = [&](const auto& step) {
        // Components stand in the same order on original and copy. The original gives the count,
        // so one that a setter appends to the copy is left alone.
        for (std::size_t node = builder._nodes.size(); node-- > 0;) {
            const std::vector<Component*>& originals = builder._originals[node]->_components;
            for (std::size_t i = 0; i < originals.size(); ++i)
                step(*originals[i], *builder._nodes[node]->_components[i]);
        }
    };
    forEachPair([&](const Component& from, Component& to) { builder.CopyLinks(from, to); });
    forEachPair(&CopyValues);
    return builder.Finish();
}

Component& NodeBuilder::AddComponent(Node& node, const ComponentType& type) {
    Component& component = NewComponent(node, type, nullptr);
    for (const ComponentType::Getter needed : type.Needs) {
        // The new component is already on the node here, so two classes that need each other do
        // not recurse forever. A subclass of the needed class is enough.
        if (std::ranges::none_of(node._components, [&](Component* each) { return each->Type().IsA(needed()); }))
            AddComponent(node, needed());
    }
    for (const ComponentField& field : type.Fields) {
        // TargetOn would answer a Node field with this very node, so such fields keep their value.
        if (field.Kind != ComponentField::Shape::Link || field.Target == TypeIdOf<Node>)
            continue;
        if (void* target = field.TargetOn(node))
            field.Bind(field, component, {&target, 1});
    }
    // DestroyNow goes through a node's components just once, so one that arrives after that has to
    // be ended here.
    if (node._ended)
        component.End();
    component.Wake();
    component.RefreshRunning();
    return component;
}

NodeBuilder::~NodeBuilder() {
    // Nodes are left here only if Finish was not reached. The first is the root, so the others go
    // with it.
    if (!_nodes.empty())
        _nodes.front()->DestroyNow();
}

Node& NodeBuilder::NewNode(Container& scope, Node& parent, std::string name) {
    Node& node = *_nodes.emplace_back(new Node(parent._tree, scope, std::move(name)));
    node.AttachTo(parent);
    return node;
}

void NodeBuilder::NewPlannedNode(Container& scope, const NodePlan& plan) {
    // The first planned node is the root and goes under the builder's parent; a later one needs
    // its own parent built already.
    Node& node = NewNode(scope, _nodes.empty() ? _parent : *_nodes[plan.Parent], plan.Name);
    node._tag = plan.Tag;
    node._layer = plan.Layer;
    node._activeSelf = plan.Active;
    node._position = plan.Position;
    node._rotation = plan.Rotation;
    node._scale = plan.Scale;
    node.MarkWorldStale();
    for (const ComponentPlan& component : plan.Components)
        NewComponent(node, *component.Type, &component)._enabled = component.Enabled;
}

void NodeBuilder::NewCopiedNode(const Node& original, Node& parent) {
    Node& node = NewNode(original._scope, parent, original._name);
    // Pushed before the recursion below, which keeps this list in step with the node list.
    _originals.push_back(&original);
    node._tag = original._tag;
    node._layer = original._layer;
    node._activeSelf = original._activeSelf;
    node._position = original._position;
    node._rotation = original._rotation;
    node._scale = original._scale;
    for (const Component* component : original._components)
        NewComponent(node, component->Type(), component->_plan)._enabled = component->_enabled;
    for (const Node* child : original._children) {
        if (!child->_doomed)
            NewCopiedNode(*child, node);
    }
}

Component& NodeBuilder::NewComponent(Node& node, const ComponentType& type, const ComponentPlan* plan) {
    Component& component = *node._components.emplace_back(Component::Construct(type, node));
    component._plan = plan;
    // The node was attached before it had components, so its drawables are counted here, up to the
    // root; the draw walk skips a subtree that counts none.
    if (component.AsDrawable()) {
        ++node._ownDrawables;
        node.CountDrawables(1);
    }
    return component;
}

void NodeBuilder::BindLinks(Component& component) const {
    std::vector<void*> targets;
    for (const auto& [field, nodes] : component._plan->Links) {
        targets.clear();
        for (const std::size_t index : nodes) {
            // A node without a fitting target is an error, not a null entry; the exception makes
            // the builder destroy the unfinished subtree.
            if (!targets.emplace_back(field->TargetOn(*_nodes[index]))) {
                throw ContentError(component._plan->Place,
                                   fmt::format("the field '{}' of {} finds nothing of its type on the node '{}'",
                                               field->Name, component.Type().Name, _nodes[index]->Name()));
            }
        }
        field->Bind(*field, component, targets);
    }
}

void NodeBuilder::CopyLinks(const Component& original, Component& copy) const {
    for (const ComponentField& field : original.Type().Fields) {
        if (field.Kind == ComponentField::Shape::Value)
            continue;
        std::vector<void*> targets = field.Bound(field, original);
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            // A pointer to something on the original's node 2 becomes one to its counterpart on
            // the copy's node 2. A target outside the subtree stays as it is.
            if (void* inOriginal = field.TargetOn(const_cast<Node&>(*_originals[i])))
                std::ranges::replace(targets, inOriginal, field.TargetOn(*_nodes[i]));
        }
        field.Bind(field, copy, targets);
    }
}

void NodeBuilder::ApplySettings(Component& component) {
    if (!component._plan)
        return;
    try {
        for (const auto& [field, value] : component._plan->Settings)
            field->Write(*field, component, value.get());
    } catch (const std::exception& error) {
        throw ContentError(component._plan->Place, error.what());
    }
}

void NodeBuilder::CopyValues(const Component& original, Component& copy) {
    // What a setter was given cannot be read back, so it gets what the template said.
    ApplySettings(copy);
    // Comes second so that present values win: if the template set speed to 2 and the original now
    // has 5, the copy gets 2 and then 5.
    for (const ComponentField& field : original.Type().Fields) {
        if (field.Read)
            field.Write(field, copy, field.Read(field, original));
    }
}

void NodeBuilder::Wake(Node& node) {
    // Copied because a hook may change the list during the walk; a child built meanwhile is woken
    // by its own builder.
    const std::vector<Node*> children = node._children;
    for (Node* child : children)
        Wake(*child);
    // What a component needs comes after it, and should be awake before it.
    for (std::size_t i = node._components.size(); i-- > 0;)
        node._components[i]->Wake();
}

Node& NodeBuilder::Finish() {
    Node& root = *_nodes.front();
    // Emptied before any hook runs, so an exception from here on no longer makes the destructor
    // destroy the subtree.
    _nodes.clear();
    root._tree.Watch(root);
    Wake(root);
    root.RefreshActive();
    _parent.Notify(&Component::OnChildrenChanged);
    return root;
}

} // namespace brackwold
