#pragma once

#include <stdexcept>
#include <string_view>

namespace brackwold {

/// A missing or broken asset. The message reads "templates/home/panel.xml:12: what is wrong".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view place, std::string_view problem);
    ContentError(std::string_view file, int line, std::string_view problem);
};

} // namespace brackwold
