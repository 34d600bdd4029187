/*
 * Joins the typed templates to the untyped ValueType calls, turns read failures into DataError,
 * and supplies the ValueType defaults that go through a Json tree.
 */
#include "base/records/serialization.h"

#include "base/json/json.h"
#include "base/records/json_reader.h"

namespace brackwold {

void ReadValue(const ValueType& type, void* value, const Json& json, JsonFormat format, std::string_view source) {
    // Stands outside the try so that the handler can still ask it for the path reached.
    JsonReader reader(format);
    try {
        type.Read(value, json, reader);
    } catch (const std::exception& error) {
        throw DataError(source, reader.Path(), error.what());
    }
}

void ParseValue(const ValueType& type, void* value, std::string_view text, JsonFormat format, std::string_view source) {
    const DuplicateKeys duplicates = format.Strict ? DuplicateKeys::Refuse : DuplicateKeys::LastWins;
    // ParseJson runs before ReadValue is entered, so its exceptions are not wrapped there.
    ReadValue(type, value, ParseJson(text, source, duplicates), format, source);
}

Json WriteValue(const ValueType& type, const void* value, JsonFormat format) {
    return type.Write(value, format);
}

std::string SerializeValue(const ValueType& type, const void* value, JsonFormat format) {
    // WriteText yields only unindented text, so indented output has to go through the tree.
    if (format.Indented)
        return JsonText(type.Write(value, format), true);
    std::string text;
    type.WriteText(value, format, text);
    return text;
}

void ValueType::WriteText(const void* value, JsonFormat format, std::string& text) const {
    text += JsonText(Write(value, format));
}

bool ValueType::IsNull(const void* value, JsonFormat format) const {
    return Write(value, format).is_null();
}

} // namespace brackwold
