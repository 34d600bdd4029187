#pragma once

#include "base/inject/type_id.h"
#include "base/records/type_of.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class Component;
class Node;

/// A pointer field that a template need not bind: `IfPresent<Label> _badge;`.
template <class T>
struct IfPresent {
    T* Pointer = nullptr;

    operator T*() const { return Pointer; }
    T* operator->() const { return Pointer; }
};

/// One entry of a `COMPONENT` list, with its type erased: a value or setter that an attribute sets, or a link to
/// nodes. The thunks depend on the field's type alone, so listing a field costs next to no compile time.
struct ComponentField {
    enum class Shape { Value, Link, OptionalLink, LinkList };

    using ErasedMember = char Component::*;
    using ErasedSetter = void (Component::*)();

    /// As an attribute names it: "speed" for `_speed`, "anchor" for `SetAnchor`.
    std::string Name;
    Shape Kind = Shape::Value;
    ErasedMember Member = nullptr;
    ErasedSetter Setter = nullptr;

    std::shared_ptr<const void> (*Parse)(std::string_view text) = nullptr;
    void (*Write)(const ComponentField&, Component&, const void* value) = nullptr;
    /// Null for a setter.
    const void* (*Read)(const ComponentField&, const Component&) = nullptr;

    TypeId Target = nullptr;
    /// Set for links to interfaces, which only an instance can answer for.
    void* (*CastToInterface)(Component*) = nullptr;
    void (*Bind)(const ComponentField&, Component&, std::span<void* const> targets) = nullptr;
    std::vector<void*> (*Bound)(const ComponentField&, const Component&) = nullptr;

    /// What this link would point to on a node, or null.
    void* TargetOn(Node& node) const;

    template <class M>
    static ComponentField OfMember(M Component::* member);
    /// C is `Component`, or a polymorphic base that the component has beside it.
    template <class R, class C, class A>
    static ComponentField OfSetter(R (C::*setter)(A));

private:
    template <class M>
    struct Link;

    /// Interfaces are known by their names, as in IButton, since the class may not be complete here.
    template <class T>
    static constexpr bool IsInterface() {
        std::string_view name = __PRETTY_FUNCTION__;
        name = name.substr(name.find("T = "));
        name = name.substr(0, name.find('<'));
        name = name.substr(name.find_last_of(": ") + 1);
        return name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
    }

    template <class M>
    M Component::* Typed() const {
        return reinterpret_cast<M Component::*>(Member);
    }

    template <class M>
    static std::shared_ptr<const void> ParseAs(std::string_view text) {
        std::shared_ptr<void> value(static_cast<void*>(new M()), &Delete<M>);
        TypeOf<M>().Parse(value.get(), text);
        return value;
    }

    template <class M>
    static void Delete(void* value) {
        delete static_cast<M*>(value);
    }
};

template <class T>
struct ComponentField::Link<T*> {
    using Target = T;
    static constexpr Shape Kind = Shape::Link;
};

template <class T>
struct ComponentField::Link<IfPresent<T>> {
    using Target = T;
    static constexpr Shape Kind = Shape::OptionalLink;
};

template <class T>
struct ComponentField::Link<std::vector<T*>> {
    using Target = T;
    static constexpr Shape Kind = Shape::LinkList;
};

template <class M>
ComponentField ComponentField::OfMember(M Component::* member) {
    ComponentField field{.Member = reinterpret_cast<ErasedMember>(member)};
    if constexpr (requires { Link<M>::Kind; }) {
        using T = typename Link<M>::Target;
        field.Kind = Link<M>::Kind;
        field.Target = TypeIdOf<T>;
        if constexpr (IsInterface<T>())
            field.CastToInterface = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
        field.Bind = [](const ComponentField& self, Component& owner, std::span<void* const> targets) {
            M& link = owner.*self.Typed<M>() = {};
            for (void* target : targets) {
                if constexpr (Link<M>::Kind == Shape::LinkList)
                    link.push_back(static_cast<T*>(target));
                else
                    link = {static_cast<T*>(target)};
            }
        };
        field.Bound = [](const ComponentField& self, const Component& owner) -> std::vector<void*> {
            const M& link = owner.*self.Typed<M>();
            if constexpr (Link<M>::Kind == Shape::LinkList)
                return std::vector<void*>(link.data(), link.data() + link.size());
            else
                return {static_cast<T*>(link)};
        };
    } else {
        field.Parse = &ParseAs<M>;
        field.Write = [](const ComponentField& self, Component& owner, const void* value) {
            owner.*self.Typed<M>() = *static_cast<const M*>(value);
        };
        field.Read = [](const ComponentField& self, const Component& owner) -> const void* {
            return &(owner.*self.Typed<M>());
        };
    }
    return field;
}

template <class R, class C, class A>
ComponentField ComponentField::OfSetter(R (C::*setter)(A)) {
    using Plain = std::remove_cvref_t<A>;
    using M = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
    return {.Setter = reinterpret_cast<ErasedSetter>(setter),
            .Parse = &ParseAs<M>,
            .Write = [](const ComponentField& self, Component& owner, const void* value) {
                (dynamic_cast<C&>(owner).*reinterpret_cast<R (C::*)(A)>(self.Setter))(*static_cast<const M*>(value));
            }};
}

} // namespace brackwold
