#pragma once

#include "backend/protocol/asset_bundle.h"

#include <optional>
#include <string>

namespace brackwold {

class PreferencesManager;

/// The schedule entry that a timed event keeps in the preferences under its own key, to load its bundle at the next
/// start before the live entry arrives. One that does not read counts as none.
std::optional<AssetBundleDto> ReadCachedScheduleEntry(const PreferencesManager& preferences, const std::string& key);
/// None removes it.
void WriteCachedScheduleEntry(PreferencesManager& preferences, const std::string& key,
                              const std::optional<AssetBundleDto>& entry);

} // namespace brackwold
