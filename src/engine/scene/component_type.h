#pragma once

#include "base/inject/type_id.h"
#include "engine/scene/component_field.h"

/// Makes a component usable in templates under its class name, and lists what they may set. It can stand anywhere in
/// the class, and the lists of base classes count too:
///
///     COMPONENT(ChestView, _speed, SetRarity, _lid, _stars, _badge);
///
///     float _speed = 1;           // speed="2"; any type that a record's field may have
///     void SetRarity(Rarity);     // rarity="epic"; called before Awake
///     Node* _lid = nullptr;       // the node named "lid", or the one that lid="body/top" names
///     std::vector<Image*> _stars; // all nodes named "star", or else the children of "stars"
///     IfPresent<Label> _badge;    // null when the template has no "badge"
///
/// A pointer that finds no node of its name takes a component of its own node. Its class may be forward-declared,
/// unless it is an interface. `using Needs = ComponentList<Body>;` adds further components where they are missing.
#define COMPONENT(Type, ...)                                                                                           \
    friend struct ::brackwold::ComponentAccess;                                                                        \
    using ListedType = Type;                                                                                           \
    static constexpr std::string_view ListedName = #Type;                                                              \
    template <class Derived, std::enable_if_t<!std::is_same_v<Derived, Type>, int> = 0>                                \
    friend Type* NearestListedBase(Type*, Derived*) {                                                                  \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    template <class Self>                                                                                              \
    static void ListFields([[maybe_unused]] ::brackwold::ComponentType& listed) {                                      \
        __VA_OPT__(BRACKWOLD_RESCAN(BRACKWOLD_LIST_FIELDS(__VA_ARGS__)))                                               \
    }                                                                                                                  \
    [[maybe_unused]] static inline const bool IsListed = ::brackwold::ComponentAccess::Register<Type>()

// Each rescan expands one more field, which makes room for some 80.
#define BRACKWOLD_LIST_FIELDS(field, ...)                                                                              \
    listed.AddField(#field, &Self::field);                                                                             \
    __VA_OPT__(BRACKWOLD_LIST_MORE BRACKWOLD_PARENTHESES(__VA_ARGS__))
#define BRACKWOLD_LIST_MORE() BRACKWOLD_LIST_FIELDS
#define BRACKWOLD_PARENTHESES ()
#define BRACKWOLD_RESCAN(...)                                                                                          \
    BRACKWOLD_RESCAN_16(BRACKWOLD_RESCAN_16(BRACKWOLD_RESCAN_16(BRACKWOLD_RESCAN_16(__VA_ARGS__))))
#define BRACKWOLD_RESCAN_16(...)                                                                                       \
    BRACKWOLD_RESCAN_4(BRACKWOLD_RESCAN_4(BRACKWOLD_RESCAN_4(BRACKWOLD_RESCAN_4(__VA_ARGS__))))
#define BRACKWOLD_RESCAN_4(...)                                                                                        \
    BRACKWOLD_RESCAN_1(BRACKWOLD_RESCAN_1(BRACKWOLD_RESCAN_1(BRACKWOLD_RESCAN_1(__VA_ARGS__))))
#define BRACKWOLD_RESCAN_1(...) __VA_ARGS__

namespace brackwold {

template <class... T>
struct ComponentList {};

/// What is known about a class of component without an instance of it.
struct ComponentType {
    using Getter = const ComponentType& (*)();

    std::string_view Name;
    TypeId Id = nullptr;
    /// The nearest base class that has a `COMPONENT` line.
    const ComponentType* Base = nullptr;
    /// Null for an abstract class. The caller owns the result.
    Component* (*Create)() = nullptr;
    /// Only for a component that is of this type.
    void* (*Cast)(Component*) = nullptr;
    /// Both include those of the base classes.
    std::vector<ComponentField> Fields;
    std::vector<Getter> Needs;

    /// Null if no class of that name has a `COMPONENT` line. Throws if several have.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(TypeId id);
    /// The classes that say `static constexpr bool AddedOnDemand = true;`. A template adds one to a node that has an
    /// attribute which only that class knows, or that a field links to as that class.
    static const std::vector<const ComponentType*>& OnDemand();
    static void Register(std::string_view name, TypeId id, Getter getter, bool onDemand);

    bool IsA(const ComponentType& other) const;
    const ComponentField* FindField(std::string_view name) const;

    void InheritFrom(const ComponentType& base);
    void AddField(std::string_view listedName, ComponentField field);

    template <class M, class C>
        requires(!std::is_function_v<M>)
    void AddField(std::string_view listedName, M C::* member) {
        AddField(listedName, ComponentField::OfMember(static_cast<M Component::*>(member)));
    }
    template <class R, class C, class A>
    void AddField(std::string_view listedName, R (C::*setter)(A)) {
        using Owner = std::conditional_t<std::is_base_of_v<Component, C>, Component, C>;
        AddField(listedName, ComponentField::OfSetter(static_cast<R (Owner::*)(A)>(setter)));
    }
};

template <class T>
const ComponentType& ComponentTypeOf();

/// Reads a class's `COMPONENT` line wherever in the class it stands.
struct ComponentAccess {
    template <class T>
    static bool Register() {
        ComponentType::Register(T::ListedName, TypeIdOf<T>, &ComponentTypeOf<T>, requires { T::AddedOnDemand; });
        return true;
    }

    template <class T>
    static void Describe(ComponentType& type) {
        type.Cast = [](Component* component) -> void* { return static_cast<T*>(component); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            type.Create = []() -> Component* { return new T(); };
        if constexpr (requires(T* self) { NearestListedBase(self, self); }) {
            using Base = decltype(NearestListedBase(std::declval<T*>(), std::declval<T*>()));
            type.InheritFrom(ComponentTypeOf<std::remove_pointer_t<Base>>());
        }
        if constexpr (requires { typename T::Needs; })
            AddNeeds(type, typename T::Needs());
        if constexpr (requires { requires std::is_same_v<typename T::ListedType, T>; }) {
            type.Name = T::ListedName;
            T::template ListFields<T>(type);
        }
    }

private:
    template <class... Needed>
    static void AddNeeds(ComponentType& type, ComponentList<Needed...>) {
        (type.Needs.push_back(&ComponentTypeOf<Needed>), ...);
    }
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type = [] {
        ComponentType described{.Name = "Component", .Id = TypeIdOf<T>};
        ComponentAccess::Describe<T>(described);
        return described;
    }();
    return type;
}

} // namespace brackwold
