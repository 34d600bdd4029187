#pragma once

#include "base/records/record.h"

#include <map>
#include <string>

namespace brackwold {

class IFileSystem;

/// Small settings of this device, by key, in one file. A key holds one value; reading it as another kind gives the
/// fallback. Changes reach the disk on Save, which the engine also calls when the game is paused and when it ends.
class PreferenceStore {
public:
    /// A damaged file is reported and counts as empty.
    explicit PreferenceStore(IFileSystem& files);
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

    /// Writes the file if anything has changed. A failure is logged, and the next call tries again.
    void Save();

private:
    struct Values {
        std::map<std::string, int> Integers;
        std::map<std::string, float> Floats;
        std::map<std::string, std::string> Strings;
        RECORD(Values, Integers, Floats, Strings);
    };

    IFileSystem& _files;
    Values _values;
    bool _isChanged = false;
};

} // namespace brackwold
