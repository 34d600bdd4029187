#pragma once

#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"

namespace brackwold {

/// A root node that lives as long as one scope. Any number of scenes are open side by side, and a class that injects
/// `Scene&` gets that of the nearest scope which has one.
class Scene {
public:
    /// Gives the scope a scene of its own. Call it before anything in the scope makes a node.
    static Scene& Open(Container& scope, std::string name);
    static Scene& Of(Container& scope);

    Scene(Container& scope, std::string name);

    Node& Root() const { return _root; }
    Node& CreateNode(std::string name) { return _root.CreateChild(std::move(name)); }

    /// Builds a template, injected by the scene's scope. No parent means the root. Throws `ContentError`.
    Node& Instantiate(const TemplateRef& source, Node* parent = nullptr);
    template <class T>
    T& Instantiate(const TemplateRef& source, Node* parent = nullptr) {
        return Instantiate(source, parent).Require<T>();
    }

private:
    Node& _root;
};

/// An empty node that ends with the scope at the latest. No parent means the root of the scope's scene.
Node& CreateNode(Container& scope, std::string name, Node* parent = nullptr);

/// Builds a template that the scope injects, and that ends with the scope at the latest. No parent means the root of
/// the scope's scene. Throws `ContentError`.
Node& InstantiateTemplate(Container& scope, const TemplateRef& source, Node* parent = nullptr);

/// The same, returning the T of the template's root.
template <class T>
T& InstantiateTemplateForComponent(Container& scope, const TemplateRef& source, Node* parent = nullptr) {
    return InstantiateTemplate(scope, source, parent).Require<T>();
}

} // namespace brackwold
