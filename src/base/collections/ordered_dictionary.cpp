/*
 * Throws the errors that the dictionary template detects, each with the offending key or index in
 * its message where there is one: std::out_of_range for a missing key or bad index,
 * std::invalid_argument for a duplicate, std::logic_error for a disturbed walk.
 */
#include "base/collections/ordered_dictionary.h"

#include <stdexcept>

namespace brackwold::dictionary_errors {

void MissingKey(std::string_view key) {
    throw std::out_of_range(fmt::format("The given key is not present in the dictionary: {}", key));
}

void DuplicateKey(std::string_view key) {
    throw std::invalid_argument(fmt::format("The given key is already present in the dictionary: {}", key));
}

void NoEntryAt(int index) {
    throw std::out_of_range(fmt::format("The index was outside the bounds of the dictionary: {}", index));
}

void CannotSetAt(int index) {
    throw std::out_of_range(fmt::format("The index is outside the bounds of the dictionary: {}", index));
}

void ChangedWhileWalked() {
    throw std::logic_error("The dictionary was changed while it was being walked");
}

} // namespace brackwold::dictionary_errors
