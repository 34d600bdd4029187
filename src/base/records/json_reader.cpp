/*
 * Follows a JSON tree with a path that grows by one step before a value is read and shrinks again
 * after it. The type being read may call back into the same reader, so nested values extend the
 * same path.
 */
#include "base/records/json_reader.h"

#include "base/json/json.h"

namespace brackwold {

void JsonReader::ReadMember(std::string_view key, const ValueType& type, void* value, const Json& json) {
    const std::size_t length = Enter(key);
    type.Read(value, json, *this);
    _path.resize(length);
}

void JsonReader::ReadElement(std::size_t index, const ValueType& type, void* value, const Json& json) {
    const std::size_t length = _path.size();
    _path.append("[").append(std::to_string(index)).append("]");
    type.Read(value, json, *this);
    _path.resize(length);
}

void JsonReader::RefuseMember(std::string_view key, std::string_view problem) {
    Enter(key);
    throw std::invalid_argument(std::string(problem));
}

// The first step gets no dot. From an empty path, "Bow" returns 0, and a following "Levels" makes
// "Bow.Levels" and returns 3, the length to cut back to.
std::size_t JsonReader::Enter(std::string_view key) {
    const std::size_t length = _path.size();
    _path.append(_path.empty() ? "" : ".").append(key);
    return length;
}

bool JsonReader::AllowsAsEmpty(const Json& json) const {
    return json.is_null() && !_format.Strict;
}

void ThrowExpected(std::string_view expected, const Json& found) {
    const std::string shown = found.is_object() ? "an object" : found.is_array() ? "a list" : JsonText(found);
    throw std::invalid_argument(fmt::format("expected {}, found {}", expected, shown));
}

void ThrowExpectedText(std::string_view expected, std::string_view found) {
    throw std::invalid_argument(fmt::format("expected {}, found \"{}\"", expected, found));
}

} // namespace brackwold
