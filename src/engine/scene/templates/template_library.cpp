/*
 * Plans a template on its first request and answers later ones from _plans; Check takes the same
 * path, so it fills that cache too.
 */
#include "engine/scene/templates/template_library.h"

#include "engine/assets/assets.h"

namespace brackwold {

const TemplatePlan& TemplateLibrary::Get(const std::string& name) {
    if (const auto found = _plans.find(name); found != _plans.end())
        return found->second;
    const Assets::Loading loading(_assets);
    // Stored only once planning succeeds, so a broken template throws anew at each request. The
    // returned reference outlives later inserts, as an unordered_map does not move its elements.
    return _plans.emplace(name, PlanTemplate(_expander.Expand(name))).first->second;
}

std::vector<std::string> TemplateLibrary::Names() const {
    return _assets.Names("templates", ".xml");
}

std::vector<std::string> TemplateLibrary::Check() {
    std::vector<std::string> problems;
    for (const std::string& name : Names()) {
        try {
            Get(name);
        } catch (const std::exception& error) {
            // A broken part breaks every template that nests it.
            if (std::ranges::find(problems, error.what()) == problems.end())
                problems.emplace_back(error.what());
        }
    }
    return problems;
}

} // namespace brackwold
