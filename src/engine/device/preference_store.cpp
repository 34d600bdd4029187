/*
 * Holds settings in three maps, one for each kind of value, and mirrors them to a JSON file. The
 * constructor reads the file once; after that getters and setters touch only memory, and a changed
 * flag tells Save whether there is anything to write. A file that could not be read has to be out
 * of the way before a new one is written, so Save tries the move again if the constructor's
 * attempt failed.
 */
#include "engine/device/preference_store.h"

#include "base/files/i_file_system.h"
#include "base/files/unreadable_files.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/text/strings.h"
#include "base/time/i_clock.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace brackwold {

namespace {

constexpr std::string_view FileName = "preferences.json";

/// The file as this store writes it, read strictly: valid JSON of another shape is no file of ours either.
constexpr JsonFormat FileFormat{.Strict = true};

template <typename T>
T ValueOr(const std::map<std::string, T>& values, const std::string& key, const T& fallback) {
    const auto entry = values.find(key);
    return entry == values.end() ? fallback : entry->second;
}

} // namespace

PreferenceStore::PreferenceStore(IFileSystem& files, const IClock& clock) : _files(files), _clock(clock) {
    // Declared outside the try so that the handler can tell the two failures apart: without text
    // the read itself failed and nothing can be salvaged, with text only the parsing did. No text
    // and no exception just leaves the maps empty.
    std::optional<std::string> text;
    try {
        text = _files.Read(FileName, MaxFileBytes);
        if (text)
            _values = ParseRecord<Values>(*text, FileFormat);
    } catch (const std::exception& error) {
        LogWarning("The preferences are back at their defaults: {}", PrintableExcerpt(error.what(), 300));
        _holdsUnreadable = true;
        MoveAsideUnreadable();
        if (text)
            Salvage(*text);
    }
}

void PreferenceStore::Salvage(std::string_view text) {
    // Each value that still reads as its kind is kept, the device's id among them, so that the device stays itself.
    Json json;
    try {
        json = ParseJson(text);
    } catch (const std::exception&) {
        return;
    }
    if (!json.is_object())
        return;
    // Entries are judged one by one: of {"Integers": {"a": 5, "b": "x"}} a is kept and b dropped.
    // A section that is missing or is no object is skipped without harm to the others.
    const auto take = [&](const char* name, auto& into, auto isKind) {
        const auto found = json.find(name);
        if (found == json.end() || !found->is_object())
            return;
        for (const auto& [key, value] : found->items())
            if (isKind(value))
                into[key] = value.template get<typename std::decay_t<decltype(into)>::mapped_type>();
    };
    // The range check drops a number such as 3000000000 rather than narrowing it to some other
    // int.
    take("Integers", _values.Integers,
         [](const Json& value) { return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>()); });
    // Whole numbers count too, as JSON may hold a float of 2.0 as 2.
    take("Floats", _values.Floats, [](const Json& value) { return value.is_number(); });
    take("Strings", _values.Strings, [](const Json& value) { return value.is_string(); });
    // Marks what was salvaged as unsaved, so that the next Save writes it to a new file. If
    // nothing was, no file is written until a value changes.
    _isChanged = !_values.Integers.empty() || !_values.Floats.empty() || !_values.Strings.empty();
}

bool PreferenceStore::MoveAsideUnreadable() {
    if (!_holdsUnreadable)
        return true;
    try {
        if (_files.Exists(FileName))
            LogWarning("The damaged preferences are kept as {}",
                       MoveToUnreadable(_files, FileName, _clock.UtcNow().ToUnixTimeSeconds()));
        // Reached as well when the file is no longer there, since nothing is then in the way. A
        // FileError skips it, and the next Save tries again.
        _holdsUnreadable = false;
    } catch (const FileError& error) {
        LogWarning("The damaged preferences stay where they are for now: {}", error.what());
    }
    return !_holdsUnreadable;
}

PreferenceStore::~PreferenceStore() {
    Save();
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return ValueOr(_values.Integers, key, fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return ValueOr(_values.Floats, key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(_values.Strings, key, fallback);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    // Clears the key from all three maps, which keeps a key to one kind: after SetString("a",
    // "x"), SetInt("a", 1) leaves only the integer. It also sets the changed flag, on which the
    // setters rely.
    DeleteKey(key);
    _values.Integers[key] = value;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    DeleteKey(key);
    _values.Floats[key] = value;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    DeleteKey(key);
    _values.Strings[key] = std::move(value);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return _values.Integers.contains(key) || _values.Floats.contains(key) || _values.Strings.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    _values.Integers.erase(key);
    _values.Floats.erase(key);
    _values.Strings.erase(key);
    // Set even if no map held the key, so the next Save writes the file in any case.
    _isChanged = true;
}

void PreferenceStore::DeleteAll() {
    _values = {};
    _isChanged = true;
}

void PreferenceStore::Save() {
    // Writing before the move would replace the damaged file and lose it. Returning here leaves
    // the changed flag set, so the values wait in memory for the next call.
    if (!_isChanged || !MoveAsideUnreadable())
        return;
    try {
        _files.Write(FileName, Serialize(_values));
        // Cleared only once the write has returned: after an exception the change still counts as
        // unsaved.
        _isChanged = false;
        _isFailing = false;
    } catch (const FileError& error) {
        // A full disk or a locked file: the player hears of it from the savegame, which meets it too.
        if (!std::exchange(_isFailing, true))
            LogWarning("The preferences were not saved: {}", error.what());
    } catch (const std::exception& error) {
        LogError("The preferences were not saved: {}", error.what());
    }
}

} // namespace brackwold
