#pragma once

#include "base/math/color.h"

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// The syntax of one tag of rich text, `<name=value key=value>` or `</name>`, with values quoted or not.
/// It points into the text that it was read from.
class MarkupTag {
public:
    /// Reads the tag that `markup` starts with, if it does.
    static std::optional<MarkupTag> Read(std::string_view markup);

    /// In bytes, brackets included.
    std::size_t Length() const { return _length; }
    bool IsClosing() const { return _isClosing; }
    /// In lower case.
    const std::string& Name() const { return _name; }
    std::string_view Value() const { return _value; }
    /// Empty when there is none.
    std::string_view Attribute(std::string_view key) const;

    std::optional<Color> AsColor() const;
    std::optional<float> AsAlpha() const;
    /// From 0 for the left to 1 for the right.
    std::optional<float> AsAlign() const;
    /// In pixels; "em" and "%" count in units of `em`.
    std::optional<float> AsLength(float em) const;

private:
    std::size_t _length = 0;
    bool _isClosing = false;
    std::string _name;
    std::string_view _value;
    std::string_view _attributes;
};

} // namespace brackwold
