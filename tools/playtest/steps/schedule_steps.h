#pragma once

#include "backend/protocol/asset_bundle.h"

#include <optional>
#include <string_view>

namespace brackwold {

class Harness;

/// Writes a timed event's schedule entry as an operator would, or removes it with none. "arena/events" names an entry
/// of its own; any other key is a schedule's.
void WriteScheduleEntry(Harness& game, std::string_view key, const std::optional<AssetBundleDto>& entry);

} // namespace brackwold
