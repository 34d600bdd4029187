#pragma once

#include "engine/scene/template_ref.h"

#include <string>
#include <vector>

namespace brackwold {

class Component;
class Container;
class Node;
struct ComponentPlan;
struct ComponentType;
struct NodePlan;
struct TemplatePlan;

/// Makes nodes and components. A subtree is built whole, then filled, then woken, and only then enabled; if a step
/// throws, nothing of it is left.
class NodeBuilder {
public:
    static Node& CreateEmpty(Container& scope, Node& parent, std::string name);
    static Node& Instantiate(Container& scope, Node& parent, const TemplateRef& source);
    static Node& Clone(const Node& original, Node& parent);
    static Component& AddComponent(Node& node, const ComponentType& type);

private:
    explicit NodeBuilder(Node& parent) : _parent(parent) {}
    ~NodeBuilder();

    Node& NewNode(Container& scope, Node& parent, std::string name);
    void NewPlannedNode(Container& scope, const NodePlan& plan);
    void NewCopiedNode(const Node& original, Node& parent);
    static Component& NewComponent(Node& node, const ComponentType& type, const ComponentPlan* plan);
    void BindLinks(Component& component) const;
    void CopyLinks(const Component& original, Component& copy) const;
    static void ApplySettings(Component& component);
    static void CopyValues(const Component& original, Component& copy);
    static void Wake(Node& node);
    Node& Finish();

    Node& _parent;
    std::vector<Node*> _nodes;
    /// While cloning, the original of each node.
    std::vector<const Node*> _originals;
};

} // namespace brackwold
