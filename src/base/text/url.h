#pragma once

#include <string>
#include <string_view>

namespace brackwold {

/// Makes UTF-8 text safe as a value in a link's query. A space becomes "%20", and hexadecimal digits are lower case.
std::string EscapeUrl(std::string_view text);

} // namespace brackwold
