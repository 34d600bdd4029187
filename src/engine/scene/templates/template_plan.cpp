/*
 * Flattens an expanded element tree into a list of nodes, each parent before its children.
 * PlanNode gives a node its components, lets AttributeRouter sort the attributes into component
 * values, node properties and link paths, and then goes on to the children. sources runs parallel
 * to plan.Nodes by index and keeps what the linker needs. Linking comes last, because a link may
 * point to a node anywhere in the list.
 */
#include "engine/scene/templates/template_plan.h"

#include "engine/assets/content_error.h"
#include "engine/scene/templates/template_linker.h"

namespace brackwold {

namespace {

constexpr std::string_view PlainNode = "Node";

const ComponentType& TypeNamed(std::string_view name, const std::string& place) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type)
        throw ContentError(place, fmt::format("there is no component {}", name));
    return *type;
}

/// Sends each attribute of one element to the component, or the node, that has such a field.
class AttributeRouter {
public:
    AttributeRouter(NodePlan& node, NodeSource& source) : _node(node), _source(source) {}

    void Route(const TemplateAttribute& attribute) {
        try {
            if (!TryRoute(attribute))
                throw std::runtime_error(fmt::format("{} has no such attribute", _source.Element->Tag));
        } catch (const std::exception& error) {
            throw ContentError(attribute.Place,
                               fmt::format("{}=\"{}\": {}", attribute.Name, attribute.Value, error.what()));
        }
    }

private:
    bool TryRoute(const TemplateAttribute& attribute) {
        const std::string_view name = attribute.Name;
        if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
            const TemplateAttribute bare{attribute.Name.substr(dot + 1), attribute.Value, attribute.Place};
            if (name.substr(0, dot) == PlainNode)
                return SetOnNode(bare);
            // The prefix alone is enough to add the component if the node has none that fits.
            ComponentPlan& component = _node.Ensure(TypeNamed(name.substr(0, dot), attribute.Place), attribute.Place);
            return SetValue(component, bare) || SetPath(component, bare);
        }
        if (name == "name" || name == "active")
            return SetOnNode(attribute);
        // any_of stops at the first component that takes the attribute, so of two with the same
        // field the earlier gets it, and the other needs a prefix.
        const auto any = [&](auto set) {
            return std::ranges::any_of(_node.Components, [&](auto& each) { return (this->*set)(each, attribute); });
        };
        // A view's link called "position" or "color" must not hide the value of that name.
        return any(&AttributeRouter::SetValue) || SetOnNode(attribute) || SetOnDemand(attribute) ||
               any(&AttributeRouter::SetPath);
    }

    bool SetValue(ComponentPlan& component, const TemplateAttribute& attribute) {
        const ComponentField* field = component.Type->FindField(attribute.Name);
        if (!field && attribute.Name == "enabled")
            return Parse(component.Enabled, attribute);
        if (!field || field->Kind != ComponentField::Shape::Value)
            return false;
        std::erase_if(component.Settings, [&](const auto& setting) { return setting.Field->Name == field->Name; });
        component.Settings.push_back({field, field->Parse(attribute.Value)});
        return true;
    }

    bool SetPath(ComponentPlan& component, const TemplateAttribute& attribute) {
        if (!component.Type->FindField(attribute.Name))
            return false;
        // Kept as an index, because Ensure may grow the list and move its components.
        _source.PathsByComponent.emplace_back(&component - _node.Components.data(), attribute);
        return true;
    }

    bool SetOnDemand(const TemplateAttribute& attribute) {
        for (const ComponentType* type : ComponentType::OnDemand()) {
            // If the field is a link, SetValue refuses it, but the component now exists and the
            // SetPath pass that follows in TryRoute finds it.
            if (type->FindField(attribute.Name))
                return SetValue(_node.Ensure(*type, attribute.Place), attribute);
        }
        return false;
    }

    bool SetOnNode(const TemplateAttribute& attribute) {
        const auto set = [&](std::string_view name, auto& value) {
            return attribute.Name == name && Parse(value, attribute);
        };
        // An x after position changes one coordinate of it; an x before position is overwritten.
        return set("name", _node.Name) || set("tag", _node.Tag) || set("active", _node.Active) ||
               set("layer", _node.Layer) || set("position", _node.Position) || set("x", _node.Position.X) ||
               set("y", _node.Position.Y) || set("rotation", _node.Rotation) || set("scale", _node.Scale);
    }

    template <class T>
    static bool Parse(T& value, const TemplateAttribute& attribute) {
        TypeOf<T>().Parse(&value, attribute.Value);
        return true;
    }

    NodePlan& _node;
    NodeSource& _source;
};

void AddComponents(NodePlan& node, const TemplateElement& element) {
    if (element.Tag != PlainNode)
        node.Ensure(TypeNamed(element.Tag, element.Place), element.Place);
    // Every with list counts, not just the last, so those of a style and of the element itself add
    // up.
    for (const TemplateAttribute& attribute : element.Attributes) {
        if (attribute.Name != "with")
            continue;
        for (const std::string& name : SplitWords(attribute.Value))
            node.Ensure(TypeNamed(name, attribute.Place), attribute.Place);
    }
}

void PlanNode(const TemplateElement& element, std::size_t parent, TemplatePlan& plan,
              std::vector<NodeSource>& sources) {
    const std::size_t index = plan.Nodes.size();
    // This reference and those inside the router may dangle once a child is appended, so the node
    // must be finished before the loop over the children. The root gets its own index, 0, as
    // parent.
    NodePlan& node = plan.Nodes.emplace_back(NodePlan{.Name = element.Tag, .Parent = parent});
    AddComponents(node, element);
    AttributeRouter router(node, sources.emplace_back(NodeSource{&element}));
    for (const TemplateAttribute& attribute : element.Attributes) {
        if (attribute.Name != "with")
            router.Route(attribute);
    }
    // Checked after routing, because Ensure may by then have replaced an abstract type with a
    // derived one.
    for (const ComponentPlan& component : node.Components) {
        if (!component.Type->Create)
            throw ContentError(component.Place, fmt::format("{} is abstract", component.Type->Name));
    }
    for (const TemplateElement& child : element.Children)
        PlanNode(child, index, plan, sources);
    // For a root with two children, the first having one of its own, the nodes are 0 to 3 and
    // their ends 4, 3, 3 and 4.
    sources[index].End = plan.Nodes.size();
}

} // namespace

const ComponentPlan* NodePlan::Find(const ComponentType& type) const {
    const auto found = std::ranges::find_if(Components, [&](const auto& each) { return each.Type->IsA(type); });
    return found == Components.end() ? nullptr : &*found;
}

ComponentPlan& NodePlan::Ensure(const ComponentType& type, const std::string& place) {
    if (!Find(type)) {
        // A component of a base type turns into the wanted type in place and keeps its settings,
        // instead of getting a second one beside it.
        const auto base = std::ranges::find_if(Components, [&](const auto& each) { return type.IsA(*each.Type); });
        ComponentPlan& component = base == Components.end() ? Components.emplace_back() : *base;
        component.Type = &type;
        component.Place = place;
        // Type is set before this loop, so two types that need each other do not recurse forever.
        // The calls may grow the list and leave component dangling, hence the new Find below.
        for (const ComponentType::Getter needed : type.Needs)
            Ensure(needed(), place);
    }
    return Components[static_cast<std::size_t>(Find(type) - Components.data())];
}

TemplatePlan PlanTemplate(const TemplateElement& root) {
    TemplatePlan plan;
    std::vector<NodeSource> sources;
    // sources points into root, which must stay unchanged until linking is done.
    PlanNode(root, 0, plan, sources);
    LinkTemplate(plan, sources);
    return plan;
}

} // namespace brackwold
