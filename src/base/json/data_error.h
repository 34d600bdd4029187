#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brackwold {

/// Data that is malformed or does not fit its record. The message reads "weapons.json: Bow.Levels[2]: the problem".
class DataError : public std::runtime_error {
public:
    /// The source and the path may be empty.
    DataError(std::string_view source, std::string_view path, std::string_view problem);

    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _path;
    std::string _problem;
};

} // namespace brackwold
