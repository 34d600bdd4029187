/*
 * Finds nodes by path and components by type. The component searches rest on a caster that gives
 * null for a component that does not fit. FindAbove and FindBelow apply FindOwn along the parents
 * or through the subtree, starting with the node itself.
 */
#include "engine/assets/content_error.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace brackwold {

// Breadth first, so the nearest match wins. In "panel/icon" the icon may lie at any depth below
// the panel, and if the first panel has none, the search goes on to the next. A doomed node hides
// its whole subtree.
Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<Node*> queue = _children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->_doomed)
            continue;
        if (node->_name == path.substr(0, slash)) {
            if (Node* found = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1)))
                return found;
        }
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

void* Node::FindOwn(Caster cast) const {
    for (Component* component : _components) {
        if (void* found = cast(component))
            return found;
    }
    return nullptr;
}

void* Node::RequireOwn(Caster cast, TypeId type) const {
    if (void* found = FindOwn(cast))
        return found;
    throw ContentError(Path(), fmt::format("the node has no {}", type->Name()));
}

void* Node::FindAbove(Caster cast) const {
    for (const Node* node = this; node; node = node->_parent) {
        if (void* found = node->FindOwn(cast))
            return found;
    }
    return nullptr;
}

void* Node::FindBelow(Caster cast) const {
    void* found = FindOwn(cast);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child)
        found = (*child)->FindBelow(cast);
    return found;
}

// Gives the order of FindBelow, parent before children: pushing the children in reverse leaves the
// first on top of the stack.
std::vector<void*> Node::CollectBelow(Caster cast) const {
    std::vector<void*> all;
    std::vector<const Node*> stack{this};
    while (!stack.empty()) {
        const Node* node = stack.back();
        stack.pop_back();
        for (Component* component : node->_components) {
            if (void* found = cast(component))
                all.push_back(found);
        }
        stack.insert(stack.end(), node->_children.rbegin(), node->_children.rend());
    }
    return all;
}

} // namespace brackwold
