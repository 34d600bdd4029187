#pragma once

// The whole JSON tree takes a second to compile. Code that only reads and writes records needs serialization.h alone.

#include "base/json/data_error.h"
#include "base/json/json_fwd.h"
#include "base/records/serialization.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brackwold {

/// Keeps hostile input from exhausting the stack of whatever walks the tree.
inline constexpr int MaxJsonDepth = 64;

enum class DuplicateKeys { LastWins, Refuse };

/// Comments are allowed. Throws a DataError that names the source and the line.
Json ParseJson(std::string_view text, std::string_view source = {}, DuplicateKeys duplicates = DuplicateKeys::LastWins);

/// Bytes that are not UTF-8 are written as the replacement character.
std::string JsonText(const Json& json, bool indented = false);
/// What a JSON string does with bytes that are not UTF-8.
enum class BadUtf8 {
    /// Writes the replacement character, as JsonText does.
    Replace,
    /// Passes them on as they are, for texts that must come back byte for byte: keys and ids that a store holds.
    Keep,
};

/// Appends a text as the JSON string that JsonText writes for it (with Keep, bytes that are not UTF-8 aside).
void AppendJsonString(std::string& json, std::string_view text, BadUtf8 bad = BadUtf8::Replace);

Json WriteValue(const ValueType& type, const void* value, JsonFormat format);

template <typename T>
Json ToJson(const T& value, JsonFormat format = JsonFormat::Savegame()) {
    return WriteValue(TypeOf<T>(), &value, format);
}

} // namespace brackwold
