/*
 * Reads and writes values that are built around another type: nullable, converted, list and map.
 * Each operation handles the outer shape and hands the contents to the inner type, while virtual
 * hooks reach the actual container through untyped pointers. Write builds a JSON tree, whereas
 * WriteText appends straight to a string, so a change to the shape of one has to be made in the
 * other too.
 */
#include "base/records/container_types.h"

#include "base/json/json.h"
#include "base/records/json_reader.h"
#include "base/text/strings.h"

#include <utility>

namespace brackwold {

void NullableType::Read(void* value, const Json& json, JsonReader& reader) const {
    if (json.is_null())
        Reset(value);
    else
        Inner().Read(GetOrCreate(value), json, reader);
}

Json NullableType::Write(const void* value, JsonFormat format) const {
    const void* inner = Get(value);
    return inner ? Inner().Write(inner, format) : Json();
}

void NullableType::WriteText(const void* value, JsonFormat format, std::string& text) const {
    if (const void* inner = Get(value))
        Inner().WriteText(inner, format, text);
    else
        text += "null";
}

// A present value still counts as null if its inner type says so, which covers one nullable inside
// another.
bool NullableType::IsNull(const void* value, JsonFormat format) const {
    const void* inner = Get(value);
    return !inner || Inner().IsNull(inner, format);
}

// Empty text means null, so an optional text cannot be given as present but empty in this form.
void NullableType::Parse(void* value, std::string_view text) const {
    if (text.empty())
        Reset(value);
    else
        Inner().Parse(GetOrCreate(value), text);
}

void ConvertedType::Read(void* value, const Json& json, JsonReader& reader) const {
    // A lenient format would otherwise turn a null or a value of the wrong kind into a default without a word.
    if (&Inner() == &TypeOf<std::string>() && !json.is_string())
        ThrowExpected("a text", json);
    if (&Inner() == &TypeOf<int>() && !json.is_number())
        ThrowExpected("a whole number", json);
    Load(value, [&](void* stored) { Inner().Read(stored, json, reader); });
}

Json ConvertedType::Write(const void* value, JsonFormat format) const {
    // The stored form is handed to the callback only, so the result leaves through a captured
    // variable.
    Json json;
    Store(value, [&](const void* stored) { json = Inner().Write(stored, format); });
    return json;
}

void ConvertedType::WriteText(const void* value, JsonFormat format, std::string& text) const {
    Store(value, [&](const void* stored) { Inner().WriteText(stored, format, text); });
}

bool ConvertedType::IsNull(const void* value, JsonFormat format) const {
    bool isNull = false;
    Store(value, [&](const void* stored) { isNull = Inner().IsNull(stored, format); });
    return isNull;
}

void ConvertedType::Parse(void* value, std::string_view text) const {
    Load(value, [&](void* stored) { Inner().Parse(stored, text); });
}

void ListType::Read(void* value, const Json& json, JsonReader& reader) const {
    if (!json.is_array() && !reader.AllowsAsEmpty(json))
        ThrowExpected("a list", json);
    // An accepted null has size 0, so the list is filled with no elements and `json[index]` is not
    // evaluated.
    Fill(value, json.size(),
         [&](std::size_t index, void* element) { reader.ReadElement(index, Inner(), element, json[index]); });
}

Json ListType::Write(const void* value, JsonFormat format) const {
    Json list = Json::array();
    ForEach(value, [&](const void* element) { list.push_back(Inner().Write(element, format)); });
    return list;
}

void ListType::WriteText(const void* value, JsonFormat format, std::string& text) const {
    text += '[';
    bool first = true;
    ForEach(value, [&](const void* element) {
        // The exchange gives true only for the first element, so a comma goes before each later
        // one.
        if (!std::exchange(first, false))
            text += ',';
        Inner().WriteText(element, format, text);
    });
    text += ']';
}

void ListType::Parse(void* value, std::string_view text) const {
    // Elements that may contain commas themselves are split at whitespace alone: "1,2 3,4" gives
    // two pieces for a list of vectors, but four for a list of floats.
    const std::vector<std::string_view> pieces = SplitTrimmed(text, Inner().IsCompound() ? Whitespace : ", \t\r\n");
    Fill(value, pieces.size(), [&](std::size_t index, void* element) { Inner().Parse(element, pieces[index]); });
}

void ListType::RequireLength(std::size_t expected, std::size_t found) {
    if (found != expected)
        throw std::invalid_argument(fmt::format("expected {} elements, found {}", expected, found));
}

void MapType::Read(void* value, const Json& json, JsonReader& reader) const {
    if (!json.is_object() && !reader.AllowsAsEmpty(json))
        ThrowExpected("an object", json);
    Clear(value);
    // A null has no object to refer to, so it must return before `get_ref`, which would throw.
    if (json.is_null())
        return;
    // The key is read inside Add, as an argument, so the entry exists before ReadMember fills its
    // value.
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>())
        reader.ReadMember(name, Inner(), Add(value, [&](void* key) { ReadKey(key, name, reader); }), member);
}

// Enumeration keys go through Read, so that the reader's format governs them; other keys are
// parsed as plain text. A failure is reported through the reader together with the key's text.
void MapType::ReadKey(void* key, const std::string& text, JsonReader& reader) const {
    try {
        // Strict reading takes no text for a number, but a key cannot be anything else.
        if (dynamic_cast<const EnumType*>(&_key()))
            _key().Read(key, text, reader);
        else
            _key().Parse(key, text);
    } catch (const std::exception& error) {
        reader.RefuseMember(text, error.what());
    }
}

Json MapType::Write(const void* value, JsonFormat format) const {
    // A first pass counts the entries, so the object can reserve its space once.
    std::size_t count = 0;
    ForEach(value, [&](const void*, const void*) { ++count; });
    Json::object_t object;
    object.reserve(count);
    ForEach(value, [&](const void* key, const void* mapped) {
        // JSON member names must be strings, so a key written as a number is turned into text.
        // Enumerations use their names here whatever the caller's format says.
        const Json name = _key().Write(key, {.EnumsAsNames = true});
        object.emplace_back(name.is_string() ? name.get<std::string>() : JsonText(name), Inner().Write(mapped, format));
    });
    return object;
}

void MapType::WriteText(const void* value, JsonFormat format, std::string& text) const {
    text += '{';
    bool first = true;
    ForEach(value, [&](const void* key, const void* mapped) {
        if (!std::exchange(first, false))
            text += ',';
        // Keys are named as in Write, so both outputs agree.
        const Json name = _key().Write(key, {.EnumsAsNames = true});
        AppendJsonString(text, name.is_string() ? name.get_ref<const std::string&>() : JsonText(name));
        text += ':';
        Inner().WriteText(mapped, format, text);
    });
    text += '}';
}

void MapType::Parse(void* value, std::string_view text) const {
    Clear(value);
    for (const std::string_view entry : SplitTrimmed(text)) {
        // Only the first equals sign separates, so "a=b=c" gives the key "a" and the value "b=c".
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            ThrowExpectedText("key=value", entry);
        void* mapped = Add(value, [&](void* key) { _key().Parse(key, entry.substr(0, equals)); });
        Inner().Parse(mapped, entry.substr(equals + 1));
    }
}

} // namespace brackwold
