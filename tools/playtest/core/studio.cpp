/*
 * Sets up a scene of its own in a scope below the game's innermost one, with a camera, a field and
 * a canvas. The scenes that were active are switched off first and come back when the studio ends.
 */
#include "playtest/core/studio.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_tree.h"

namespace brackwold {

namespace {

/// Shows both the dark outlines and the cream icons.
constexpr Color Backdrop = Color::FromRgb(0x55607a);

} // namespace

const TemplateHome* HomeOf(std::string_view templateName) {
    const TemplateHome* longest = nullptr;
    // The entries are sorted by name, so a longer prefix comes after a shorter one: "",
    // "weapons/", "weapons/bows/". The last match is therefore the longest.
    for (const TemplateHome& home : Registered<TemplateHome>::All())
        if (templateName.starts_with(home.Name))
            longest = &home;
    return longest;
}

Studio::Studio(Harness& game) : _scope(&game.InnermostScope()) {
    // Only active scenes are remembered, so that the destructor wakes none that was already off.
    for (Node* scene : _scope.Resolve<SceneTree>().Root().Children())
        if (scene->IsActiveSelf())
            _hidden.emplace_back(scene);
    for (const Handle<Node>& scene : _hidden)
        scene->SetActive(false);

    Scene& scene = Scene::Open(_scope, "Studio");
    _scope.Start();
    _camera = scene.CreateNode("camera").Add<Camera>();
    _camera->SetBackground(Backdrop);
    _field = scene.CreateNode("field");
    _interface = scene.CreateNode("interface");
    _interface->Add<Canvas>();
}

Studio::~Studio() {
    _scope.Dispose();
    // What has ended is released with the frame, and may still refer to the scope until then.
    FrameLoop::Current().EndFrame();
    for (const Handle<Node>& scene : _hidden)
        if (scene)
            scene->SetActive(true);
}

void Studio::SetViewHeight(float units) {
    _camera->SetSize(units / 2);
}

Node& Studio::Show(const std::string& templateName) {
    Node& node = Field().Instantiate(templateName);
    // A widget needs a canvas above it, so it moves to the studio's. One that brings its own
    // canvas stays in the field.
    if (node.Get<Widget>() && !node.Get<Canvas>())
        node.SetParent(&Interface());
    node.SetActive(true);
    return node;
}

} // namespace brackwold
