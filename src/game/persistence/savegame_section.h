#pragma once

#include "base/records/value_type.h"

#include <memory>
#include <string_view>

namespace brackwold {

/// How to make, read and write the record that one feature keeps in the savegame.
struct SavegameSectionType {
    const char* Key;
    TypeGetter Type;
    /// A plain record, for reading into.
    std::shared_ptr<void> (*Construct)();
    /// The record that a new player starts with.
    std::shared_ptr<void> (*Create)();

    /// Null for a section that no feature of this build uses.
    static const SavegameSectionType* Find(std::string_view key);
};

/// Announces a section before the program starts, so that loading checks it long before its scope is built.
class RegisteredSection {
public:
    explicit RegisteredSection(const SavegameSectionType& type);

    const SavegameSectionType Type;
};

} // namespace brackwold
