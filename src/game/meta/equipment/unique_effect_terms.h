#pragma once

#include "game/powerups/unique_effect_type.h"

#include <string_view>

namespace brackwold {

/// The texts of one unique effect. Those that come with equipment have no name.
struct UniqueEffectTerms {
    UniqueEffectType Type;
    std::string_view Name;
    std::string_view Description;
};

/// Null for an effect that players never see.
const UniqueEffectTerms* FindTerms(UniqueEffectType type);

} // namespace brackwold
