/*
 * Reads and writes an object held through a base class pointer, with the help of one list of
 * subclasses shared by all base classes. Reading finds the subclass by the name under the type
 * key, creates it and lets its own type fill it; writing finds it by type info and adds the name
 * to its fields.
 */
#include "base/records/polymorphic_type.h"

#include "base/json/json.h"
#include "base/records/json_reader.h"
#include "base/text/strings.h"

#include <vector>

namespace brackwold {
namespace {

std::vector<PolymorphicType::Subtype>& Subtypes() {
    // Built on the first call, so registering works even while other source files' statics are
    // being initialized.
    static std::vector<PolymorphicType::Subtype> subtypes;
    return subtypes;
}

} // namespace

bool PolymorphicType::Register(const Subtype& subtype) {
    Subtypes().push_back(subtype);
    return true;
}

void PolymorphicType::Read(void* value, const Json& json, JsonReader& reader) const {
    if (json.is_null()) {
        Adopt(value, nullptr);
        return;
    }
    if (!json.is_object())
        ThrowExpected("an object", json);

    const Subtype* subtype = nullptr;
    Json fields = Json::object();
    // The type key may stand anywhere among the members. It is kept out of the copy because a
    // record read in a strict format refuses keys it does not know.
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
        if (reader.Format().IgnoreCase ? EqualsIgnoreCase(key, _typeKey) : key == _typeKey)
            subtype = &FindSubtype(member.is_string() ? member.get<std::string>() : JsonText(member));
        else
            fields[key] = member;
    }
    if (!subtype)
        throw std::invalid_argument(fmt::format("the key \"{}\" is missing", _typeKey));
    // The owner takes the object before its fields are read, so it is not lost if reading throws.
    // The subclass's type needs the address from Adopt, as the base part may lie elsewhere in the
    // object.
    subtype->Type().Read(Adopt(value, subtype->Create()), fields, reader);
}

Json PolymorphicType::Write(const void* value, JsonFormat format) const {
    const Object object = Get(value);
    if (!object.Address)
        return nullptr;
    for (const Subtype& subtype : Subtypes()) {
        if (subtype.Base != _base || subtype.Derived != *object.Type)
            continue;
        Json json = Json::object();
        json[format.CamelCase ? ToLowerCamelCase(_typeKey) : std::string(_typeKey)] = subtype.Name;
        json.update(subtype.Type().Write(object.Address, format));
        return json;
    }
    throw std::logic_error(fmt::format("{} lacks a RECORD_SUBTYPE", object.Type->name()));
}

void PolymorphicType::Parse(void* value, std::string_view text) const {
    Adopt(value, text.empty() ? nullptr : FindSubtype(text).Create());
}

const PolymorphicType::Subtype& PolymorphicType::FindSubtype(std::string_view name) const {
    for (const Subtype& subtype : Subtypes())
        if (subtype.Base == _base && subtype.Name == name)
            return subtype;
    throw std::invalid_argument(fmt::format("\"{}\" is not a known {}", name, _typeKey));
}

} // namespace brackwold
