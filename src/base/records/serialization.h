#pragma once

// Reads and writes records, and any other value that a record's field may be:
//
//   bool, numbers, std::string    64-bit integers are exact
//   NAMED_ENUM                    a name or a number; as the key of a map, its name
//   Vec2, Rect, Color             [x, y] or one number; [left, bottom, right, top]; "#rrggbb" or "#rrggbbaa"
//   optional, shared_ptr, unique_ptr    null when empty; see RECORD_SUBTYPE for pointers to a base class
//   vector, array, set            a list
//   OrderedDictionary, map        an object; the keys are texts, integers or enumerations
//   RawJson                       anything
//   your own type                 give it `X ToStored() const` and `static T FromStored(const X&)` for any X above;
//                                 FromStored throws when it cannot take the value

#include "base/json/data_error.h"
#include "base/records/type_of.h"

#include <string>
#include <string_view>

namespace brackwold {

void ReadValue(const ValueType& type, void* value, const Json& json, JsonFormat format, std::string_view source);
void ParseValue(const ValueType& type, void* value, std::string_view text, JsonFormat format, std::string_view source);
std::string SerializeValue(const ValueType& type, const void* value, JsonFormat format);

/// Reads into a value that exists. Throws a DataError that names the source and the path, and may then have changed
/// a part of the value.
template <typename T>
void ReadJson(const Json& json, T& value, JsonFormat format = JsonFormat::Savegame(), std::string_view source = {}) {
    ReadValue(TypeOf<T>(), &value, json, format, source);
}

template <typename T>
T FromJson(const Json& json, JsonFormat format = JsonFormat::Savegame(), std::string_view source = {}) {
    T value{};
    ReadJson(json, value, format, source);
    return value;
}

/// Reads JSON text: `ParseRecord<RigData>(text, JsonFormat::Tuning(), path)`. Throws DataError.
template <typename T>
T ParseRecord(std::string_view text, JsonFormat format = JsonFormat::Savegame(), std::string_view source = {}) {
    T value{};
    ParseValue(TypeOf<T>(), &value, text, format, source);
    return value;
}

/// Gives JSON text. ToJson in json.h gives a tree.
template <typename T>
std::string Serialize(const T& value, JsonFormat format = JsonFormat::Savegame()) {
    return SerializeValue(TypeOf<T>(), &value, format);
}

/// Sets a value from plain text such as "1.5", "0,-2", "#ffc531", "top-left" or "a b c". Throws when it does not fit.
template <typename T>
void SetFromText(T& value, std::string_view text) {
    TypeOf<T>().Parse(&value, text);
}

template <typename T>
T FromText(std::string_view text) {
    T value{};
    SetFromText(value, text);
    return value;
}

} // namespace brackwold
