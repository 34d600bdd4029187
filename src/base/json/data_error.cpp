/*
 * Joins source, path and problem into one message, dropping an empty source or path with its
 * colon, and keeps path and problem for rethrowing.
 */
#include "base/json/data_error.h"

namespace brackwold {
namespace {

std::string AsPrefix(std::string_view place) {
    return place.empty() ? "" : std::string(place) + ": ";
}

} // namespace

DataError::DataError(std::string_view source, std::string_view path, std::string_view problem)
    : std::runtime_error(AsPrefix(source) + AsPrefix(path) + std::string(problem)), _path(path), _problem(problem) {}

} // namespace brackwold
