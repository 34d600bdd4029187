#pragma once

#include "base/json/json.h"

// Edits that state what they expect and throw a DataError when the tree is not so, for migrating stored documents.
// Adding a property to an object, or removing one, ends all references to that object's properties.

namespace brackwold {

/// False for anything that is not an object.
bool ContainsProperty(const Json& object, std::string_view name);
Json& GetProperty(Json& object, std::string_view name);
const Json& GetProperty(const Json& object, std::string_view name);
Json& GetJArray(Json& object, std::string_view name);

/// Null when the property is missing or holds a plain value. An array is an error.
Json* GetJObject(Json& object, std::string_view name);

template <typename T>
T GetValue(const Json& object, std::string_view name) {
    return FromJson<T>(GetProperty(object, name), JsonFormat::Savegame(), name);
}

/// The property must exist, and keeps its place.
void SetPropertyValue(Json& object, std::string_view name, Json value);

/// The property must be new, and goes to the end. Gives the added value. Pass a record as `ToJson(record)`.
Json& AddProperty(Json& object, std::string_view name, Json value);
void AddOrSet(Json& object, std::string_view name, Json value);
void RemoveProperty(Json& object, std::string_view name);

/// The property moves to the end.
void RenameProperty(Json& object, std::string_view oldName, std::string_view newName);

} // namespace brackwold
