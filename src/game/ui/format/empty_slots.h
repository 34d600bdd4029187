#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwold::Formatter {

/// Looks for the mark that a text's slot was filled with nothing, in a text as the player sees it (tags stripped):
/// a slot left as written ("{0}"), a line that begins with the words after an empty name (" awaits. Deal..."), or a
/// sentence that ends where its name should have stood ("Beat ."). Returns the place, with a little of what is around.
std::optional<std::string> FindEmptySlot(std::string_view shown);

} // namespace brackwold::Formatter
