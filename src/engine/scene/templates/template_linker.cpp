#include "engine/scene/templates/template_linker.h"

#include "engine/assets/content_error.h"

namespace brackwold {

namespace {

using Indices = std::vector<std::size_t>;
using Shape = ComponentField::Shape;

/// Whether "stars", "boxes" or "entries" is the plural of a node's name.
bool IsPluralOf(std::string_view plural, const std::string& name) {
    return IsSameName(plural, name + 's') || IsSameName(plural, name + "es") ||
           (name.ends_with('y') && IsSameName(plural, name.substr(0, name.size() - 1) + "ies"));
}

/// The search for the nodes of one field of one component.
class LinkSearch {
public:
    LinkSearch(TemplatePlan& plan, const std::vector<NodeSource>& sources, std::size_t node, std::size_t component,
               const ComponentField& field)
        : _nodes(plan.Nodes), _sources(sources), _node(node), _component(component), _field(field) {
        if (field.CastToInterface || field.Target == TypeIdOf<Node>)
            return;
        _type = ComponentType::Find(field.Target);
        if (!_type)
            Fail("points to a class that has no COMPONENT line");
        _onDemand = std::ranges::count(ComponentType::OnDemand(), _type) > 0;
    }

    Indices Run() {
        const TemplateAttribute* paths = GivenPaths();
        const Indices found = paths ? ByPaths(paths->Value) : _field.Kind == Shape::LinkList ? ListByName() : ByName();
        if (_field.Kind != Shape::LinkList && found.size() > 1)
            Fail("could mean several nodes");
        if (found.empty() && (_field.Kind == Shape::Link || (_field.Kind == Shape::LinkList && !paths)))
            Fail("finds no node of its name");
        for (const std::size_t index : found) {
            if (!Fits(index))
                Fail(fmt::format("needs a {} on the node '{}'", _type->Name, _nodes[index].Name));
            if (_onDemand)
                _nodes[index].Ensure(*_type, _sources[index].Element->Place);
        }
        return found;
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        const ComponentPlan& owner = _nodes[_node].Components[_component];
        throw ContentError(owner.Place, fmt::format("the field '{}' of {} {}", _field.Name, owner.Type->Name, problem));
    }

    const TemplateAttribute* GivenPaths() const {
        const TemplateAttribute* last = nullptr;
        for (const auto& [component, attribute] : _sources[_node].PathsByComponent) {
            if (component == _component && IsSameName(attribute.Name, _field.Name))
                last = &attribute;
        }
        return last;
    }

    bool Fits(std::size_t index) const { return !_type || _onDemand || _nodes[index].Find(*_type); }

    /// The matches below a node that were written in the component's file, or else in one that its node builds on.
    /// So a panel's own "title" hides that of its frame, and the parts of a nested button are out of sight.
    Indices Below(std::size_t top, const auto& matches) const {
        const std::vector<int>& owners = _sources[_node].Element->Owners;
        Indices found;
        for (auto owner = owners.rbegin(); owner != owners.rend() && found.empty(); ++owner) {
            for (std::size_t index = top + 1; index < _sources[top].End; ++index) {
                if (std::ranges::count(_sources[index].Element->Owners, *owner) > 0 && matches(index))
                    found.push_back(index);
            }
        }
        return found;
    }

    auto Named(std::string_view name) const {
        return [this, name](std::size_t index) { return IsSameName(_nodes[index].Name, name); };
    }

    /// Only nodes below the component's own are found by name, so that a template binds alike wherever it is nested.
    Indices ByName() const {
        const auto named = Named(_field.Name);
        // A node without a name goes by its tag, but gives way to one that was named by hand.
        Indices found = Below(_node, [&](std::size_t at) { return named(at) && _sources[at].Element->Find("name"); });
        if (found.empty())
            found = Below(_node, named);
        const bool mayBeOwn = _type ? _nodes[_node].Find(*_type) != nullptr : _field.CastToInterface != nullptr;
        return found.empty() && _field.Kind == Shape::Link && mayBeOwn ? Indices{_node} : found;
    }

    Indices ListByName() const {
        Indices found = Below(_node, [&](std::size_t index) { return IsPluralOf(_field.Name, _nodes[index].Name); });
        if (!found.empty())
            return found;
        Indices named = Below(_node, Named(_field.Name));
        if (named.size() != 1)
            return named;
        for (std::size_t child = named[0] + 1; child < _sources[named[0]].End; child = _sources[child].End)
            found.push_back(child);
        return found;
    }

    Indices ByPaths(const std::string& paths) const {
        Indices found;
        for (const std::string& path : SplitWords(paths)) {
            const Indices ends = path == "." ? Indices{_node} : Follow(path);
            if (ends.empty())
                Fail(fmt::format("finds no node '{}'", path));
            found.insert(found.end(), ends.begin(), ends.end());
        }
        return found;
    }

    /// The first step may also name a node outside the component's own, and later ones lead into nested templates.
    Indices Follow(std::string_view path) const {
        const std::size_t slash = path.rfind('/');
        const auto named = Named(path.substr(slash + 1));
        Indices found;
        if (slash == std::string_view::npos) {
            for (std::size_t top = _node; (found = Below(top, named)).empty() && top != 0;)
                top = _nodes[top].Parent;
            return found.empty() && named(0) ? Indices{0} : found;
        }
        for (const std::size_t top : Follow(path.substr(0, slash))) {
            for (std::size_t index = top + 1; index < _sources[top].End; ++index) {
                if (named(index))
                    found.push_back(index);
            }
        }
        return found;
    }

    std::vector<NodePlan>& _nodes;
    const std::vector<NodeSource>& _sources;
    std::size_t _node;
    std::size_t _component;
    const ComponentField& _field;
    const ComponentType* _type = nullptr;
    bool _onDemand = false;
};

} // namespace

void LinkTemplate(TemplatePlan& plan, const std::vector<NodeSource>& sources) {
    for (std::size_t node = 0; node < plan.Nodes.size(); ++node) {
        // A link may add a component on demand, so no reference into the list is kept.
        std::vector<ComponentPlan>& components = plan.Nodes[node].Components;
        for (std::size_t component = 0; component < components.size(); ++component) {
            for (const ComponentField& field : components[component].Type->Fields) {
                if (field.Kind == Shape::Value)
                    continue;
                Indices targets = LinkSearch(plan, sources, node, component, field).Run();
                components[component].Links.push_back({&field, std::move(targets)});
            }
        }
    }
}

} // namespace brackwold
