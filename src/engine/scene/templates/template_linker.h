#pragma once

#include "engine/scene/templates/template_element.h"
#include "engine/scene/templates/template_plan.h"

namespace brackwold {

/// What the planner knew about a node and the linker needs.
struct NodeSource {
    const TemplateElement* Element = nullptr;
    /// The node's descendants are the nodes after it and before this index.
    std::size_t End = 0;
    /// The attributes that give a link's path instead of leaving it to the field's name.
    std::vector<std::pair<std::size_t, TemplateAttribute>> PathsByComponent;
};

/// Decides which nodes each pointer field of each component means. Throws `ContentError` for one that finds none.
void LinkTemplate(TemplatePlan& plan, const std::vector<NodeSource>& sources);

} // namespace brackwold
