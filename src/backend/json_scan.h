#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads JSON texts without building a tree, so that a large cloud save costs one pass over its bytes. The service keeps
// each value as the text that came, and only looks inside it for a member or two.
namespace brackwold::JsonScan {

/// Nesting deeper than this is refused rather than followed.
inline constexpr int MaxDepth = 64;

/// True when the text is well-formed UTF-8, as JSON must be and as the databases keep text: PostgreSQL refuses any
/// other, so a value or path that is not would be taken on one store and fail on the other.
bool IsUtf8(std::string_view text);

/// True when the whole text is one JSON value, with white space around it at most, in UTF-8.
bool IsValid(std::string_view text);

/// The text of a member of an object, as it stands in the object. None when the text is no object or lacks the member.
/// The text must already be valid.
std::optional<std::string_view> Member(std::string_view object, std::string_view key);

/// When the text is one valid JSON object (in UTF-8), the first value of each key, found in the same pass that checks
/// it (empty for a key that is not there); else none.
std::optional<std::vector<std::string_view>> ValidObjectMembers(std::string_view object,
                                                                std::span<const std::string_view> keys);
/// The same into values, one for each key, for the many small objects of one call: false when the text is no valid
/// object.
bool ValidObjectMembers(std::string_view object, std::span<const std::string_view> keys,
                        std::span<std::string_view> values);

/// The value at a slash-separated path of member names below a valid text; an empty path is the whole text.
std::optional<std::string_view> At(std::string_view text, std::string_view path);

/// The text of a JSON string value without its quotes and escapes, or none when it is no string.
std::optional<std::string> String(std::string_view value);

/// A JSON string holding the text byte for byte, as a path or an id must come back: bytes that are not UTF-8 are kept.
std::string Quote(std::string_view text);

} // namespace brackwold::JsonScan
