/*
 * Puts the template text into an asset set, starts an engine on it and draws the instantiated
 * scene on request.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"

namespace brackwold {

/// An engine that shows one template, given as text.
struct DrawingStage {
    explicit DrawingStage(const std::string& xml) : Files({{"templates/stage.xml", xml}}) {}

    template <class T>
    T& Get(std::string_view name) {
        return Root.Find(name)->Require<T>();
    }
    const DrawList& Draw() { return Host.Services().Resolve<RenderSystem>().BuildFrame(); }

    // Declared first because Host takes its address, and Root in turn needs Host.
    Assets Files;
    Engine Host{{.Files = &Files}};
    Node& Root = Host.PersistentScene().Instantiate("stage");
};

} // namespace brackwold
