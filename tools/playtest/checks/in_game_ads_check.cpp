#include "base/log/log.h"
#include "engine/assets/config.h"
#include "game/run/ad_bubble/in_game_ads_config.h"
#include "playtest/core/check.h"
#include "playtest/core/registry.h"

#include <algorithm>

namespace brackwold {
namespace {

// A run builds the heal's strategy from its one entry; two entries of a type could not be told apart.
void CheckInGameAds(Harness& game) {
    const auto& config = LoadConfig<InGameAdsConfig>(game.Resolve<Assets>(), "run/in_game_ads");
    const auto heals =
        std::ranges::count(config.InGameAdsOptionSettings, InGameAdsBubbleType::Heal, &InGameAdsOptionSettings::Type);
    if (heals != 1)
        LogError("The in-game ads have {} heal bubbles, not one", heals);
    try {
        (void)config.InGameAdsBubbleByType();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

const Registered<ContentCheck> InGameAds({"in-game-ads", CheckInGameAds});

} // namespace
} // namespace brackwold
