#pragma once

#include "base/records/value_type.h"

#include <string>

namespace brackwold {

/// One pass over a document: its format, and the way to the value at hand.
///
/// A step is not taken back when reading throws, so whoever catches the exception finds the path of the fault here.
class JsonReader {
public:
    explicit JsonReader(JsonFormat format) : _format(format) {}

    const JsonFormat& Format() const { return _format; }

    void ReadMember(std::string_view key, const ValueType& type, void* value, const Json& json);
    void ReadElement(std::size_t index, const ValueType& type, void* value, const Json& json);

    /// Throws, with the key as the last step of the path.
    [[noreturn]] void RefuseMember(std::string_view key, std::string_view problem);

    /// True for a null that the format lets stand for "nothing here".
    bool AllowsAsEmpty(const Json& json) const;

    /// As in "Bow.Levels[2]".
    const std::string& Path() const { return _path; }

private:
    /// Gives the length of the path before the step.
    std::size_t Enter(std::string_view key);

    JsonFormat _format;
    std::string _path;
};

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found);
[[noreturn]] void ThrowExpectedText(std::string_view expected, std::string_view found);

} // namespace brackwold
