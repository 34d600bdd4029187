#pragma once

#include "base/records/record.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace brackwold {

class IClock;
class IFileSystem;

/// Small settings of this device, by key, in one file. A key holds one value; reading it as another kind gives the
/// fallback. Changes reach the disk on Save, which the engine also calls when the game is paused and when it ends.
class PreferenceStore {
public:
    /// Far above what the game keeps here (some kilobytes); a larger file is not read.
    static constexpr std::uint64_t MaxFileBytes = 1 << 20;

    /// A damaged or oversized file, or one of another shape, is reported and moved to the unreadable files; of one that
    /// is JSON, the values that read as their kind are kept (the device's id among them), and the rest is empty.
    PreferenceStore(IFileSystem& files, const IClock& clock);
    ~PreferenceStore();

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file if anything has changed. The first of a run of saves that cannot write the file is warned of,
    /// and each next call tries again.
    void Save();

private:
    struct Values {
        std::map<std::string, int> Integers;
        std::map<std::string, float> Floats;
        std::map<std::string, std::string> Strings;
        RECORD(Values, Integers, Floats, Strings);
    };

    void Salvage(std::string_view text);
    /// Gives false if the damaged file is still in the way.
    bool MoveAsideUnreadable();

    IFileSystem& _files;
    const IClock& _clock;
    Values _values;
    bool _isChanged = false;
    bool _holdsUnreadable = false;
    bool _isFailing = false;
};

} // namespace brackwold
