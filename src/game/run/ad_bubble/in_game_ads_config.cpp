/*
 * Resolves an ad bubble's description through the localisation, and turns the configured list into
 * a dictionary keyed by bubble type.
 */
#include "game/run/ad_bubble/in_game_ads_config.h"

#include "game/localisation/script_localization.h"

#include <stdexcept>

namespace brackwold {

std::string InGameAdsOptionSettings::Description() const {
    return Translate(DescriptionKey);
}

OrderedDictionary<InGameAdsBubbleType, InGameAdsOptionSettings> InGameAdsConfig::InGameAdsBubbleByType() const {
    OrderedDictionary<InGameAdsBubbleType, brackwold::InGameAdsOptionSettings> byType;
    for (const brackwold::InGameAdsOptionSettings& entry : InGameAdsOptionSettings) {
        // Checked before Add so that the error can name the type: of two Heal entries, the second
        // one throws.
        if (byType.ContainsKey(entry.Type))
            throw std::invalid_argument("Two in-game ad bubbles share the type " + std::string(EnumName(entry.Type)));
        byType.Add(entry.Type, entry);
    }
    return byType;
}

} // namespace brackwold
