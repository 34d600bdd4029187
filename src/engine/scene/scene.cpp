/*
 * Opens a scene as a root node made in one scope, and puts nodes requested without a parent under
 * the root of the scene which their scope resolves.
 */
#include "engine/scene/scene.h"

#include "base/inject/container.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_tree.h"

namespace brackwold {

Scene& Scene::Open(Container& scope, std::string name) {
    Scene& scene = scope.Create<Scene>(scope, std::move(name));
    scope.BindInterfacesToInstance(scene);
    return scene;
}

Scene& Scene::Of(Container& scope) {
    return scope.Resolve<Scene>();
}

// The parent is passed outright, since Open binds this scene only after the constructor has
// returned.
Scene::Scene(Container& scope, std::string name)
    : _root(NodeBuilder::CreateEmpty(scope, scope.Resolve<SceneTree>().Root(), std::move(name))) {}

Node& Scene::Instantiate(const TemplateRef& source, Node* parent) {
    return InstantiateTemplate(_root.Scope(), source, parent);
}

Node& CreateNode(Container& scope, std::string name, Node* parent) {
    // The scene is resolved only when no parent is given, so with one the scope needs no scene.
    return NodeBuilder::CreateEmpty(scope, parent ? *parent : Scene::Of(scope).Root(), std::move(name));
}

Node& InstantiateTemplate(Container& scope, const TemplateRef& source, Node* parent) {
    return NodeBuilder::Instantiate(scope, parent ? *parent : Scene::Of(scope).Root(), source);
}

} // namespace brackwold
