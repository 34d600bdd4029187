/*
 * Keeps one entry as serialized text under the caller's key, where empty text stands for no entry.
 * Text that does not parse is treated the same way, so a damaged preference only loses the early
 * load.
 */
#include "game/online/schedule/schedule_entry_cache.h"

#include "base/json/data_error.h"
#include "base/records/serialization.h"
#include "game/app/platform/preferences_manager.h"

namespace brackwold {

std::optional<AssetBundleDto> ReadCachedScheduleEntry(const PreferencesManager& preferences, const std::string& key) {
    const std::string text = preferences.GetString(key);
    if (text.empty())
        return std::nullopt;
    try {
        return ParseRecord<AssetBundleDto>(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void WriteCachedScheduleEntry(PreferencesManager& preferences, const std::string& key,
                              const std::optional<AssetBundleDto>& entry) {
    // The key is not deleted but set to empty text, which the reader tests for before parsing.
    preferences.SetString(key, entry ? Serialize(*entry) : std::string());
}

} // namespace brackwold
