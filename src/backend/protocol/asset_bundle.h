#pragma once

#include "base/records/record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// The entry that names an event's current schedule bundle, at {env}/{feature}/schedule/{Platform}. The device keeps
/// a copy, and loads that bundle again at the next start before the live entry answers.
struct AssetBundleDto {
    /// Where the bundle lies in the backend's bundle store: "bundles/NAME", never another path or host.
    std::string Uri;
    /// The bundle's 128-bit hash, as 32 hexadecimal digits.
    std::string Hash;
    /// The CRC-32 of the bundle's bytes.
    std::uint32_t Crc = 0;
    /// The lowest app version that may use it: major.minor, with optional build and revision.
    std::optional<std::string> MinClientVersion;
    RECORD(AssetBundleDto, Renamed(Uri, "uri"), Renamed(Hash, "hash"), Renamed(Crc, "crc"),
           OmitIfNull(Renamed(MinClientVersion, "minClientVersion")));

    static constexpr std::string_view StorePrefix = "bundles/";

    /// Whether the uri names a bundle of the store: one name of letters, digits, '_', '-' and '.', not a dot first.
    static bool IsStoreUri(std::string_view uri) {
        if (!uri.starts_with(StorePrefix))
            return false;
        const std::string_view name = uri.substr(StorePrefix.size());
        if (name.empty() || name.size() > 128 || name.front() == '.')
            return false;
        for (const char c : name) {
            const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                 c == '_' || c == '-' || c == '.';
            if (!isPlain)
                return false;
        }
        return true;
    }
};

} // namespace brackwold
