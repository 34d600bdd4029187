/*
 * Keeps one process-wide registry of component classes and answers which class a name or id means,
 * what it derives from and which object on a node a field can point to. Registering stores only a
 * getter; its first call builds the single descriptor of the class, which takes over the base's
 * fields before it adds its own. With one descriptor for each class, types are compared by
 * address.
 */
#include "engine/scene/component_type.h"

#include "engine/scene/component.h"
#include "engine/scene/templates/template_element.h"

#include <cctype>

namespace brackwold {

namespace {

/// Filled before main. Types are described only once they are asked for.
struct Registry {
    std::unordered_multimap<std::string_view, ComponentType::Getter> ByName;
    std::unordered_map<TypeId, ComponentType::Getter> ById;
    std::vector<ComponentType::Getter> OnDemand;
};

// Built on first use, because registrations run from static initializers in other source files,
// whose order is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void ComponentType::Register(std::string_view name, TypeId id, Getter getter, bool onDemand) {
    TheRegistry().ByName.emplace(name, getter);
    TheRegistry().ById.emplace(id, getter);
    if (onDemand)
        TheRegistry().OnDemand.push_back(getter);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto [first, last] = TheRegistry().ByName.equal_range(name);
    // A clash surfaces only when the shared name is asked for; registering accepts both.
    if (std::distance(first, last) > 1)
        throw std::logic_error(fmt::format("Several components are called {}", name));
    return first == last ? nullptr : &first->second();
}

const ComponentType* ComponentType::Find(TypeId id) {
    const auto found = TheRegistry().ById.find(id);
    return found == TheRegistry().ById.end() ? nullptr : &found->second();
}

const std::vector<const ComponentType*>& ComponentType::OnDemand() {
    static const std::vector<const ComponentType*> types = [] {
        // Subclasses inherit the mark, but only the class that states it is meant.
        const std::vector<Getter>& marked = TheRegistry().OnDemand;
        std::vector<const ComponentType*> roots;
        for (const Getter getter : marked) {
            // Of a marked class, its child and its grandchild, only the first stays: the other two
            // each find their own base in the list.
            if (std::ranges::none_of(marked, [&](Getter other) { return &other() == getter().Base; }))
                roots.push_back(&getter());
        }
        std::ranges::sort(roots, {}, &ComponentType::Name);
        return roots;
    }();
    return types;
}

bool ComponentType::IsA(const ComponentType& other) const {
    return this == &other || (Base && Base->IsA(other));
}

const ComponentField* ComponentType::FindField(std::string_view name) const {
    // Searched from the back, where a class's own fields stand, so that they win over inherited
    // ones of the same name.
    const auto found = std::find_if(Fields.rbegin(), Fields.rend(),
                                    [name](const ComponentField& field) { return IsSameName(field.Name, name); });
    return found == Fields.rend() ? nullptr : &*found;
}

void ComponentType::InheritFrom(const ComponentType& base) {
    Base = &base;
    Fields = base.Fields;
    Needs = base.Needs;
}

void ComponentType::AddField(std::string_view listedName, ComponentField field) {
    constexpr std::string_view SetterPrefix = "Set";
    // With a setter, SetRarity becomes Rarity and then rarity; _speed becomes speed. Something
    // other than underscores must remain, or substr throws.
    if (field.Setter && listedName.starts_with(SetterPrefix))
        listedName.remove_prefix(SetterPrefix.size());
    field.Name = listedName.substr(listedName.find_first_not_of('_'));
    field.Name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(field.Name.front())));
    Fields.push_back(std::move(field));
}

void* ComponentField::TargetOn(Node& node) const {
    if (Target == TypeIdOf<Node>)
        return &node;
    const ComponentType* type = CastToInterface ? nullptr : ComponentType::Find(Target);
    for (Component* component : node.Components()) {
        // Cast converts unchecked, so IsA has to come first.
        if (type && component->Type().IsA(*type))
            return type->Cast(component);
        if (void* found = CastToInterface ? CastToInterface(component) : nullptr)
            return found;
    }
    return nullptr;
}

} // namespace brackwold
