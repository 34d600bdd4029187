#pragma once

#include <stdexcept>
#include <string>

namespace brackwold {

/// A fault in the sources. `place` is a file, with a line where one is known.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& place, const std::string& message)
        : std::runtime_error(place + ": error: " + message) {}
};

} // namespace brackwold
