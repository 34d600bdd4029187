#pragma once

#include "backend/protocol/asset_bundle.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/files/i_file_system.h"
#include "base/json/json.h"
#include "game/online/schedule/schedule_bundle_loader.h"
#include "playtest/core/harness.h"

#include <string>

#include <fmt/format.h>

namespace brackwold {

/// An operator's later bundle: kept on the device under its hash, as the game keeps each bundle that it loads, so that
/// its entry, which names it at `uri` of the store, finds it there.
inline AssetBundleDto CacheALaterBundle(Harness& game, const Json& bundle, std::string uri) {
    const std::string bytes = bundle.dump(1);
    const std::string hash = ToHex(Md5(bytes));
    game.Files().Write(fmt::format("{}/{}", ScheduleBundleLoader::CacheFolder, hash), bytes);
    return {.Uri = std::move(uri), .Hash = hash, .Crc = Crc32(bytes)};
}

} // namespace brackwold
