#pragma once

#include "base/log/log.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace brackwold {

/// An engine whose assets are the installed ones plus the files that a test gives it.
struct ContentFixture {
    using FileMap = std::map<std::string, std::string>;

    explicit ContentFixture(FileMap files = {}) : Files(std::move(files)) {}

    Container& Scope() { return Host.Services(); }
    Node& Root() { return Host.PersistentScene().Root(); }
    Node& Build(const TemplateRef& source) { return Root().Instantiate(source); }

    LogCapture Log;
    Assets Files;
    Engine Host{{.Files = &Files}};
};

} // namespace brackwold
