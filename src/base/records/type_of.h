/*
 * Finds the one ValueType for a C++ type at compile time. TypeOf prefers a DescribeValue overload
 * and otherwise has MakeShell choose a shell by the concepts below. A shell only casts the untyped
 * pointer back to T and passes parts of the value to callbacks, while its base class does the
 * reading and writing. Shells receive the types of their parts as uncalled functions.
 */
#pragma once

#include "base/records/container_types.h"
#include "base/records/named_enum.h"
#include "base/records/polymorphic_type.h"
#include "base/records/record_type.h"
#include "base/records/scalar_types.h"

#include <array>
#include <memory>
#include <optional>
#include <type_traits>

/// Lets a `shared_ptr<Base>` or `unique_ptr<Base>` hold the record `Derived`, which JSON asks for by name. It stands in
/// a source file. The base has a virtual destructor and `static constexpr std::string_view TypeKey = "Type";`.
#define RECORD_SUBTYPE(Base, Derived, name)                                                                            \
    static const bool Derived##IsRegistered =                                                                          \
        ::brackwold::PolymorphicType::Register({typeid(Base), typeid(Derived), name, ::brackwold::TypeOf<Derived>,     \
                                                []() -> void* { return static_cast<Base*>(new Derived()); }})

namespace brackwold {

/// How values of T are read and written.
template <typename T>
const ValueType& TypeOf();

namespace value_shells {

template <typename T>
concept Converted = requires(const T& value) { T::FromStored(value.ToStored()); };

// The value_type alone is not enough: std::vector<int> has one too, but is not std::optional<int>.
template <typename T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <typename T>
concept Pointer = requires(T& pointer, typename T::element_type* object) { pointer.reset(object); };

// A class that inherits TypeKey matches as well, and a pointer to it is then described with that
// class as Base.
template <typename T>
concept PolymorphicPointer = Pointer<T> && requires { T::element_type::TypeKey; };

template <typename T>
concept Map = requires { typename T::mapped_type; };

// std::string and std::map also fit this; TypeOf and MakeShell deal with them before they ask for
// a List.
template <typename T>
concept List = requires(T& list) {
    typename T::value_type;
    list.begin();
};

// Unchecked: the pointer must have been made from a T*, not from a pointer to one of its bases.
template <typename T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

template <typename T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

template <typename T>
BoundField Bind(T& field) {
    return {&field, TypeOf<T>, {}};
}

// More specialised than the overload above, so an annotated field is described by the type of its
// Value and keeps its Options.
template <typename T>
BoundField Bind(AnnotatedField<T>& field) {
    return {&field.Value, TypeOf<T>, field.Options};
}

struct GroupVisitor {
    void operator()(void*, const char* typeName, const char* declaration, auto&&... fields) {
        // The extra empty entry keeps the array from having no elements when a group has no
        // fields. It is not counted: three fields make four entries and a count of 3. The array
        // lives only during UseGroup, so the callback must not keep a pointer to it.
        const BoundField bound[] = {Bind(fields)..., {}};
        UseGroup({typeName, declaration, {bound, sizeof...(fields)}});
    }

    Callback<const FieldGroup&> UseGroup;
};

template <typename T>
struct RecordShell final : RecordType {
    void VisitGroups(void* value, Callback<const FieldGroup&> useGroup) const override {
        GroupVisitor visitor{useGroup};
        RecordAccess::Visit(As<T>(value), visitor);
    }
};

template <typename T>
struct ConvertedShell final : ConvertedType {
    using Stored = std::remove_cvref_t<decltype(std::declval<const T&>().ToStored())>;

    ConvertedShell() : ConvertedType(TypeOf<Stored>) {}
    // The value is assigned last, so it is untouched when fillStored or FromStored throws.
    void Load(void* value, Callback<void*> fillStored) const override {
        Stored stored{};
        fillStored(&stored);
        As<T>(value) = T::FromStored(stored);
    }
    void Store(const void* value, Callback<const void*> useStored) const override {
        // The const reference keeps a result returned by value alive until useStored is done, and
        // avoids a copy when ToStored returns a reference.
        const Stored& stored = As<T>(value).ToStored();
        useStored(&stored);
    }
};

template <typename T>
struct NullableShell final : NullableType {
    using Element = std::remove_cvref_t<decltype(*std::declval<T&>())>;

    NullableShell() : NullableType(TypeOf<Element>) {}
    const void* Get(const void* value) const override { return As<T>(value) ? &*As<T>(value) : nullptr; }
    void Reset(void* value) const override { As<T>(value).reset(); }
    // An existing element is reused, so reading changes it in place, and other owners of a
    // shared_ptr see the change. A pointer to const cannot be written through, so it always gets a
    // new object and other owners keep the old one.
    void* GetOrCreate(void* value) const override {
        T& holder = As<T>(value);
        if constexpr (Optional<T>) {
            return holder ? &*holder : &holder.emplace(Element());
        } else {
            if constexpr (!std::is_const_v<typename T::element_type>)
                if (holder)
                    return holder.get();
            auto* created = new Element();
            holder.reset(created);
            return created;
        }
    }
};

template <typename T>
struct PolymorphicShell final : PolymorphicType {
    using Base = std::remove_const_t<typename T::element_type>;

    PolymorphicShell() : PolymorphicType(typeid(Base), Base::TypeKey) {}
    // The void pointer must have been made from a Base*, as RECORD_SUBTYPE does, or the cast back
    // is wrong. The result is the address of the whole object, which the derived type's As needs:
    // if Base lies 8 bytes into Derived, it is 8 lower than the Base pointer.
    void* Adopt(void* value, void* created) const override {
        As<T>(value).reset(static_cast<Base*>(created));
        return dynamic_cast<void*>(static_cast<Base*>(created));
    }
    Object Get(const void* value) const override {
        const Base* object = As<T>(value).get();
        // The virtual destructor makes typeid give the derived class. An empty pointer gives two
        // nulls, since typeid on a dereferenced null would throw.
        return {dynamic_cast<const void*>(object), object ? &typeid(*object) : nullptr};
    }
};

template <typename T>
struct ListShell final : ListType {
    using Element = typename T::value_type;

    ListShell() : ListType(TypeOf<Element>) {}
    void Fill(void* value, std::size_t count, Callback<std::size_t, void*> fillElement) const override {
        // Filled aside and moved in at the end, so a throwing fillElement leaves the old list as
        // it was.
        T list{};
        // std::array has no clear and cannot grow, so both lengths go to RequireLength before
        // list[index] is used without a bounds check.
        constexpr bool Grows = requires { list.clear(); };
        if constexpr (!Grows)
            RequireLength(list.size(), count);
        for (std::size_t index = 0; index < count; ++index) {
            // A local element, because std::vector<bool> has no addressable elements. In a set,
            // equal elements merge: 1, 1, 2 leaves two.
            Element element{};
            fillElement(index, &element);
            if constexpr (!Grows)
                list[index] = std::move(element);
            else if constexpr (requires { typename T::key_type; })
                list.insert(std::move(element));
            else
                list.push_back(std::move(element));
        }
        As<T>(value) = std::move(list);
    }
    void ForEach(const void* value, Callback<const void*> useElement) const override {
        for (const Element& element : As<T>(value))
            useElement(&element);
    }
};

template <typename T>
struct MapShell final : MapType {
    using Key = typename T::key_type;

    MapShell() : MapType(TypeOf<Key>, TypeOf<typename T::mapped_type>) {}
    void Clear(void* value) const override { As<T>(value) = T(); }
    void* Add(void* value, Callback<void*> fillKey) const override {
        Key key{};
        fillKey(&key);
        // With std::map, a repeated key returns the value already there, which the caller then
        // fills again.
        return &As<T>(value)[key];
    }
    void ForEach(const void* value, Callback<const void*, const void*> useEntry) const override {
        for (const auto& entry : As<T>(value))
            useEntry(&entry.first, &entry.second);
    }
};

// The order decides where concepts overlap: a polymorphic pointer is also a Pointer, and a map is
// also a List. A type with ToStored and FromStored is converted even if it is a Record too.
template <typename T>
auto MakeShell() {
    if constexpr (NamedEnum<T>)
        return EnumType(DescribeEnum(T{}));
    else if constexpr (Converted<T>)
        return ConvertedShell<T>();
    else if constexpr (Record<T>)
        return RecordShell<T>();
    else if constexpr (PolymorphicPointer<T>)
        return PolymorphicShell<T>();
    else if constexpr (Optional<T> || Pointer<T>)
        return NullableShell<T>();
    else if constexpr (Map<T>)
        return MapShell<T>();
    else if constexpr (List<T>)
        return ListShell<T>();
    else
        static_assert(false, "This type cannot be stored: it needs NAMED_ENUM, RECORD, or ToStored and FromStored.");
}

} // namespace value_shells

template <typename T>
const ValueType& TypeOf() {
    if constexpr (requires { DescribeValue(TypeTag<T>{}); }) {
        return DescribeValue(TypeTag<T>{});
    } else {
        // Built on the first call and kept, so the returned reference stays valid. Constructors
        // must not call their TypeGetters: for a record that holds a vector of itself, that would
        // re-enter this initialisation.
        static const auto type = value_shells::MakeShell<T>();
        return type;
    }
}

} // namespace brackwold
