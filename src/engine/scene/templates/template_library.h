#pragma once

#include "engine/scene/templates/template_expander.h"
#include "engine/scene/templates/template_plan.h"

#include <unordered_map>

namespace brackwold {

/// The templates of one set of files, each read and planned when it is first asked for. Get it from `Assets::Shared`.
class TemplateLibrary {
public:
    explicit TemplateLibrary(Assets& assets) : _assets(assets), _expander(assets) {}

    /// Throws `ContentError`.
    const TemplatePlan& Get(const std::string& name);
    std::vector<std::string> Names() const;
    /// Plans every template without running game code, and returns one message for each that is broken.
    std::vector<std::string> Check();

private:
    Assets& _assets;
    TemplateExpander _expander;
    std::unordered_map<std::string, TemplatePlan> _plans;
};

} // namespace brackwold
