/*
 * Carries the outcome of loading a savegame: the document, or an error type with a message. The
 * two factories fill the fields so that they fit together.
 */
#pragma once

#include "base/records/named_enum.h"

#include <memory>
#include <string>
#include <utility>

namespace brackwold {

struct Savegame;

NAMED_ENUM(LoadSavegameErrorType, None, SavegameNotFound, JsonParsingError, VersionNotSupported, MigrationError,
           CorruptedSavegame);

/// A savegame of the current version, or the reason why there is none.
struct LoadSavegameEvent {
    // Null after a failure. The type is qualified because the member has the same name.
    std::shared_ptr<brackwold::Savegame> Savegame;
    LoadSavegameErrorType ErrorType = LoadSavegameErrorType::None;
    std::string ErrorMessage;

    static LoadSavegameEvent Success(std::shared_ptr<brackwold::Savegame> savegame) {
        return {std::move(savegame), LoadSavegameErrorType::None, {}};
    }
    static LoadSavegameEvent Failure(LoadSavegameErrorType type, std::string message) {
        return {nullptr, type, std::move(message)};
    }

    // Judges by the pointer alone, not by ErrorType: Success with a null pointer would report
    // false although its type is None.
    bool IsSuccess() const { return Savegame != nullptr; }
};

} // namespace brackwold
