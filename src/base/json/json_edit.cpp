/*
 * Looks up, adds, sets, removes and renames the properties of a tree. What an edit expects is
 * checked before anything changes, so a refused edit leaves the tree as it was. The DataError
 * carries the property's name as its path and no source, since these functions do not know which
 * document they work on.
 */
#include "base/json/json_edit.h"

namespace brackwold {
namespace {

void Require(bool condition, std::string_view name, std::string_view problem) {
    if (!condition)
        throw DataError({}, name, problem);
}

void RequireAddable(const Json& object, std::string_view name) {
    Require(object.is_object(), name, "only an object can take a property");
    Require(!ContainsProperty(object, name), name, "an existing property cannot be added");
}

} // namespace

bool ContainsProperty(const Json& object, std::string_view name) {
    return object.contains(std::string(name));
}

Json& GetProperty(Json& object, std::string_view name) {
    // The cast is allowed because the object came in as non-const; the check and the lookup stay
    // in one place.
    return const_cast<Json&>(GetProperty(std::as_const(object), name));
}

const Json& GetProperty(const Json& object, std::string_view name) {
    Require(ContainsProperty(object, name), name, "the property is missing");
    return object.at(std::string(name));
}

Json& GetJArray(Json& object, std::string_view name) {
    Json& property = GetProperty(object, name);
    Require(property.is_array(), name, "the property is not an array");
    return property;
}

Json* GetJObject(Json& object, std::string_view name) {
    if (!ContainsProperty(object, name))
        return nullptr;
    Json& property = GetProperty(object, name);
    Require(!property.is_array(), name, "an array cannot be read as an object");
    return property.is_object() ? &property : nullptr;
}

void SetPropertyValue(Json& object, std::string_view name, Json value) {
    Require(ContainsProperty(object, name), name, "a missing property cannot be set");
    GetProperty(object, name) = std::move(value);
}

Json& AddProperty(Json& object, std::string_view name, Json value) {
    RequireAddable(object, name);
    return object[std::string(name)] = std::move(value);
}

// An existing property keeps its place and a new one goes to the end. A tree that is no object
// contains nothing, so it reaches AddProperty and is refused there.
void AddOrSet(Json& object, std::string_view name, Json value) {
    if (ContainsProperty(object, name))
        SetPropertyValue(object, name, std::move(value));
    else
        AddProperty(object, name, std::move(value));
}

void RemoveProperty(Json& object, std::string_view name) {
    Require(ContainsProperty(object, name), name, "a missing property cannot be removed");
    object.erase(std::string(name));
}

void RenameProperty(Json& object, std::string_view oldName, std::string_view newName) {
    Require(ContainsProperty(object, oldName), oldName, "a missing property cannot be renamed");
    // The new name equal to the old would fail as already present. Such a rename passes, and still
    // moves the property to the end.
    if (newName != oldName)
        RequireAddable(object, newName);
    // The value is moved out before the removal, which ends the reference to it.
    Json value = std::move(GetProperty(object, oldName));
    RemoveProperty(object, oldName);
    AddProperty(object, newName, std::move(value));
}

} // namespace brackwold
