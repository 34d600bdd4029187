#pragma once

/// Lists the stored fields of a class once, inside the class. That is all that reading and writing it needs:
///
///     struct HeroSavegame {
///         int Level = 1;
///         std::optional<WeaponId> Weapon;
///         RECORD(HeroSavegame, Level, AsName(Weapon));
///     };
///
/// A field is stored under its own name, less a leading underscore. The struct stays an aggregate, and the list is
/// only compiled where a record is read or written (see serialization.h, which also lists the types a field may have).
#define RECORD(Type, ...)                                                                                              \
    template <typename FieldVisitor>                                                                                   \
    void VisitFields(FieldVisitor& fieldVisitor) {                                                                     \
        fieldVisitor(static_cast<Type*>(this), #Type, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                        \
    }                                                                                                                  \
    friend struct ::brackwold::RecordAccess

/// A record that has the fields of its base record first.
#define DERIVED_RECORD(Type, Base, ...)                                                                                \
    template <typename FieldVisitor>                                                                                   \
    void VisitFields(FieldVisitor& fieldVisitor) {                                                                     \
        ::brackwold::RecordAccess::Visit(static_cast<Base&>(*this), fieldVisitor);                                     \
        fieldVisitor(static_cast<Type*>(this), #Type, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                        \
    }                                                                                                                  \
    friend struct ::brackwold::RecordAccess

namespace brackwold {

/// Reaches a record's field list wherever in the class it stands.
struct RecordAccess {
    /// Calls `visitor(self, "Type", "A, B", A, B)` once for each level of the record, base first.
    template <typename T, typename Visitor>
    static auto Visit(T& record, Visitor& visitor) -> decltype(record.VisitFields(visitor)) {
        record.VisitFields(visitor);
    }
};

template <typename T>
concept Record = requires(T& record, int& visitor) { RecordAccess::Visit(record, visitor); };

struct FieldOptions {
    const char* Key = nullptr;
    bool EnumsAsNames = false;
    bool OmitIfNull = false;
    bool Required = false;
};

/// A field with options, as made by the functions below. They nest: `Required(Renamed(Id, "user_id"))`.
template <typename T>
struct AnnotatedField {
    T& Value;
    FieldOptions Options;
};

template <typename T>
AnnotatedField<T> Annotate(T& field) {
    return {field, {}};
}

template <typename T>
AnnotatedField<T> Annotate(AnnotatedField<T>& field) {
    return field;
}

/// Stores the field under exactly this key, in every format.
auto Renamed(auto&& field, const char* key) {
    auto annotated = Annotate(field);
    annotated.Options.Key = key;
    return annotated;
}

/// Writes the enumerations in the field by name. Reading takes names and numbers anyway.
auto AsName(auto&& field) {
    auto annotated = Annotate(field);
    annotated.Options.EnumsAsNames = true;
    return annotated;
}

/// Leaves an empty optional or pointer out instead of writing null.
auto OmitIfNull(auto&& field) {
    auto annotated = Annotate(field);
    annotated.Options.OmitIfNull = true;
    return annotated;
}

/// Makes it an error to read a record that lacks the field.
auto Required(auto&& field) {
    auto annotated = Annotate(field);
    annotated.Options.Required = true;
    return annotated;
}

} // namespace brackwold
