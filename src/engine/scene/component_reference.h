#pragma once

#include "engine/scene/scene.h"

namespace brackwold {

/// A `TemplateRef` whose root carries a T. Destroying an instance's node is all the releasing that it needs.
template <class T>
struct ComponentReference : TemplateRef {
    using TemplateRef::TemplateRef;

    /// No parent means the root of the scope's scene.
    T& Instantiate(Container& scope, Node* parent = nullptr) const {
        return InstantiateTemplateForComponent<T>(scope, *this, parent);
    }

    static ComponentReference FromStored(const std::string& name) { return TemplateRef::FromStored(name).Name; }
};

} // namespace brackwold
