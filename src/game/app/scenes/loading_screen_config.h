#pragma once

#include "base/records/record.h"
#include "base/text/strings.h"
#include "engine/render/sprite_ref.h"

namespace brackwold {

struct LoadingScreenMapping {
    std::string Key;
    SpriteRef Background;
    RECORD(LoadingScreenMapping, Key, Background);
};

/// The pictures behind the logo. Features choose one by storing its key in the preferences.
struct LoadingScreenConfig {
    SpriteRef DefaultLoadingScreen;
    std::vector<LoadingScreenMapping> Mappings;
    RECORD(LoadingScreenConfig, Required(DefaultLoadingScreen), Mappings);

    const SpriteRef& GetLoadingScreen(std::string_view key) const {
        for (const LoadingScreenMapping& mapping : Mappings) {
            if (EqualsIgnoreCase(mapping.Key, key))
                return mapping.Background;
        }
        return DefaultLoadingScreen;
    }
};

} // namespace brackwold
