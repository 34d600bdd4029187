#pragma once

#include "game/localisation/script_localization.h"

#include <string>

namespace brackwold {

/// A reward road's name, as its panel's header and its bubble read it: the event's own term, or the roads' word where
/// the bundle's term is missing.
inline std::string RoadHeader(const std::string& term) {
    return HasTranslation(term) ? Translate(term) : Translate("offer_road_fallback_header");
}

} // namespace brackwold
