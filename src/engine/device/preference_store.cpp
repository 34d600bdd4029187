#include "engine/device/preference_store.h"

#include "base/files/i_file_system.h"
#include "base/files/unreadable_files.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "base/text/strings.h"
#include "base/time/i_clock.h"

#include <utility>

namespace brackwold {

namespace {

constexpr std::string_view FileName = "preferences.json";

template <typename T>
T ValueOr(const std::map<std::string, T>& values, const std::string& key, const T& fallback) {
    const auto entry = values.find(key);
    return entry == values.end() ? fallback : entry->second;
}

} // namespace

PreferenceStore::PreferenceStore(IFileSystem& files, const IClock& clock) : _files(files), _clock(clock) {
    try {
        if (const std::optional<std::string> text = _files.Read(FileName, MaxFileBytes))
            _values = ParseRecord<Values>(*text);
    } catch (const std::exception& error) {
        LogWarning("The preferences are back at their defaults: {}", PrintableExcerpt(error.what(), 300));
        _holdsUnreadable = true;
        MoveAsideUnreadable();
    }
}

bool PreferenceStore::MoveAsideUnreadable() {
    if (!_holdsUnreadable)
        return true;
    try {
        if (_files.Exists(FileName))
            LogWarning("The damaged preferences are kept as {}",
                       MoveToUnreadable(_files, FileName, _clock.UtcNow().ToUnixTimeSeconds()));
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
    _isChanged = true;
}

void PreferenceStore::DeleteAll() {
    _values = {};
    _isChanged = true;
}

void PreferenceStore::Save() {
    if (!_isChanged || !MoveAsideUnreadable())
        return;
    try {
        _files.Write(FileName, Serialize(_values));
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
