#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/run/game_mode.h"
#include "game/services/ads/ad_placement.h"

#include <string>
#include <vector>

namespace brackwold {

/// What a bubble in a run offers for an ad.
NAMED_ENUM(InGameAdsBubbleType, Heal = 1);

struct InGameAdsOptionSettings {
    InGameAdsBubbleType Type = InGameAdsBubbleType::Heal;
    AdPlacement ADPlacement = AdPlacement::InGameAdHeal;
    /// A term.
    std::string DescriptionKey;
    SpriteRef Icon;
    int CountDownDuration = 0;
    std::vector<GameMode> AvailableGameModes;
    /// The strategy's waiting time, and the run time that must have passed before a wave start offers it.
    float FrequencyInSeconds = 0;
    /// For the heal: the share of the maximum health below which a wave start offers it.
    float Param1 = 0;
    RECORD(InGameAdsOptionSettings, Required(Type), ADPlacement, Required(DescriptionKey), Required(Icon),
           CountDownDuration, AvailableGameModes, FrequencyInSeconds, Param1);

    std::string Description() const;
};

/// `config/run/in_game_ads.json`: at most one entry a type, and one for the heal.
struct InGameAdsConfig {
    std::vector<InGameAdsOptionSettings> InGameAdsOptionSettings;
    RECORD(InGameAdsConfig, InGameAdsOptionSettings);

    /// Throws when two entries share a type.
    OrderedDictionary<InGameAdsBubbleType, brackwold::InGameAdsOptionSettings> InGameAdsBubbleByType() const;
};

using IInGameAdsConfig = InGameAdsConfig;

} // namespace brackwold
