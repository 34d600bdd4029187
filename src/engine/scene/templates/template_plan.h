#pragma once

#include "base/math/vec2.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layer_hash.h"

namespace brackwold {

struct TemplateElement;

struct ComponentPlan {
    struct Setting {
        const ComponentField* Field;
        std::shared_ptr<const void> Value;
    };
    struct Link {
        const ComponentField* Field;
        std::vector<std::size_t> Nodes;
    };

    const ComponentType* Type = nullptr;
    std::string Place;
    bool Enabled = true;
    std::vector<Setting> Settings;
    std::vector<Link> Links;
};

struct NodePlan {
    std::string Name;
    std::string Tag;
    /// Means nothing for the root.
    std::size_t Parent = 0;
    Vec2 Position;
    float Rotation = 0;
    Vec2 Scale = Vec2::One();
    bool Active = true;
    LayerHash Layer = LayerHash::Default;
    std::vector<ComponentPlan> Components;

    const ComponentPlan* Find(const ComponentType& type) const;
    /// Adds the component with what it needs, unless it is there. It takes the place of one of its base classes.
    ComponentPlan& Ensure(const ComponentType& type, const std::string& place);
};

/// A template with every value parsed and every link resolved, so that an instance costs only its allocations.
/// The root comes first, and each node before its children.
struct TemplatePlan {
    std::vector<NodePlan> Nodes;
};

/// Checks an expanded template against the components' lists, and runs none of their code. Throws `ContentError`.
TemplatePlan PlanTemplate(const TemplateElement& root);

} // namespace brackwold
