#pragma once

#include "engine/scene/node.h"

#include <algorithm>
#include <functional>

namespace brackwold {

/// A copy of the list of children, so a loop over it may change the tree.
inline std::vector<Node*> ChildrenWhere(const Node& parent, const std::function<bool(Node&)>& accepts) {
    std::vector<Node*> accepted;
    std::ranges::copy_if(parent.Children(), std::back_inserter(accepted), [&](Node* child) { return accepts(*child); });
    return accepted;
}

/// A copy of the list of children, last first.
inline std::vector<Node*> ChildrenReverse(const Node& parent) {
    return {parent.Children().rbegin(), parent.Children().rend()};
}

/// Destroys the children that are not to be kept, last first.
inline void ClearExcept(Node& parent, const std::function<bool(Node&)>& keep) {
    for (Node* child : ChildrenReverse(parent)) {
        if (!keep(*child))
            child->Destroy();
    }
}

inline void ClearExcept(Node& parent, const std::vector<Node*>& kept) {
    ClearExcept(parent, [&](Node& child) { return std::ranges::find(kept, &child) != kept.end(); });
}

} // namespace brackwold
