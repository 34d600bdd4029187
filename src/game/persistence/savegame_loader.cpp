/*
 * Turns text into a LoadSavegameEvent in stages: a size check, parsing as plain JSON, decoding
 * when that gave no object, checks of version and data, migration, and reading into a Savegame.
 * The first stage that fails ends the load with an error type, by which SavegameService decides
 * whether to keep a file aside or to wait for an update.
 */
#include "game/persistence/savegame_loader.h"

#include "base/files/i_file_system.h"
#include "base/json/json_edit.h"
#include "base/text/strings.h"
#include "game/persistence/migrations/savegame_migrator.h"
#include "game/persistence/savegame.h"
#include "game/persistence/savegame_storage.h"
#include "game/persistence/string_transcoder.h"

namespace brackwold {
namespace {

using enum LoadSavegameErrorType;

// Gives nullopt for text that is not JSON and also for JSON whose top level is not an object, such
// as 12 or [], so that Load tries decoding in both cases.
std::optional<Json> TryParseObject(std::string_view text) {
    try {
        Json json = ParseJson(text);
        return json.is_object() ? std::make_optional(std::move(json)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

LoadSavegameEvent Failure(LoadSavegameErrorType type, std::string_view detail) {
    return LoadSavegameEvent::Failure(type, fmt::format("Savegame:\n{}", detail));
}

/// The log gets the start of a text that does not load, as the whole may be large, binary or private.
LoadSavegameEvent FailureOfText(LoadSavegameErrorType type, std::string_view text) {
    return Failure(type, PrintableExcerpt(text));
}

} // namespace

LoadSavegameEvent SavegameLoader::Load(const SavegameStorage& storage) const {
    try {
        const std::optional<std::string> text = storage.Load();
        // A missing file has its own error type, so that the service does not take a first start
        // for a damaged savegame.
        return text ? Load(*text) : LoadSavegameEvent::Failure(SavegameNotFound, "");
    } catch (const FileError& error) {
        return Failure(CorruptedSavegame, PrintableExcerpt(error.what(), 1000));
    }
}

LoadSavegameEvent SavegameLoader::Load(std::string_view savegameString) const {
    if (savegameString.size() > SavegameConstants::MaxSavegameBytes)
        return Failure(CorruptedSavegame, fmt::format("{} bytes, more than the {} that a savegame may hold",
                                                      savegameString.size(), SavegameConstants::MaxSavegameBytes));
    std::optional<Json> document = TryParseObject(savegameString);
    try {
        // Text that fails to decode ends as CorruptedSavegame. Text that decodes into something
        // other than a JSON object leaves the document empty and ends as JsonParsingError.
        if (!document)
            document = TryParseObject(_transcoder.Decode(savegameString));
    } catch (const std::exception&) {
        return FailureOfText(CorruptedSavegame, savegameString);
    }
    return document ? LoadDocument(*document) : FailureOfText(JsonParsingError, savegameString);
}

LoadSavegameEvent SavegameLoader::LoadDocument(Json& document) const {
    if (!ContainsProperty(document, "Version") || !document["Version"].is_number_integer())
        return Failure(CorruptedSavegame, "It has no version");
    // Compared as a double, so that a number too large for an int still counts as a newer version:
    // 84 passes, while 85 and 5000000000 are refused. The check comes before the migration, so a
    // newer document is never migrated.
    if (document["Version"].get<double>() > SavegameConstants::SavegameVersion)
        return LoadSavegameEvent::Failure(VersionNotSupported, "Savegame version: " + JsonText(document["Version"]));

    // Read as an empty savegame, such a document would go on to replace a sound backup.
    if (!ContainsProperty(document, "Data") || !document["Data"].is_object())
        return Failure(CorruptedSavegame, "It has no data");

    try {
        // Changes the document in place; ReadJson below reads the result.
        _migrator.Migrate(document);
    } catch (const std::exception& error) {
        return LoadSavegameEvent::Failure(MigrationError, PrintableExcerpt(error.what(), 1000));
    }
    try {
        const auto savegame = std::make_shared<Savegame>();
        ReadJson(document, *savegame);
        return LoadSavegameEvent::Success(savegame);
    } catch (const std::exception& error) {
        return Failure(CorruptedSavegame, PrintableExcerpt(error.what(), 1000));
    }
}

} // namespace brackwold
