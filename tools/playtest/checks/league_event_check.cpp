/*
 * Checks the tuning of the league event from the outside in: the medal names shared by the
 * leagues, the panel's art, then each league with its medals, their costs and rewards. Faults are
 * logged without stopping, so a wrong count does not hide what is wrong with the medals that are
 * there.
 */
#include "base/log/log.h"
#include "game/economy/currency_type.h"
#include "game/economy/item_catalog.h"
#include "game/localisation/script_localization.h"
#include "game/modes/dungeon/time_limited_event_config.h"
#include "playtest/core/check.h"
#include "playtest/core/harness.h"

namespace brackwold {
namespace {

/// The panel's bar has four quarters and promotion counts a league's medals: every league has four, named by four
/// tier settings. A medal costs event experience and pays something.
constexpr std::size_t MedalCount = 4;

void CheckLeagueEvent(Harness& game) {
    const auto& tuning = game.Resolve<const TimeLimitedEventTuning>();
    const ItemCatalog& catalog = game.Resolve<const ItemCatalog>();
    // These settings are shared by the leagues; each league's own RewardsTier is counted
    // separately below.
    if (tuning.TierSettings.size() != MedalCount)
        LogError("The league event names {} medals, not {}", tuning.TierSettings.size(), MedalCount);
    for (const TimeLimitedEventTierSettings& tier : tuning.TierSettings) {
        if (!HasTranslation(tier.TierNameTerm))
            LogError("The league event's medal {} has no name", tier.TierNameTerm);
    }
    if (tuning.LeagueSettings.empty())
        LogError("The league event has no league");
    // One message covers both lists, so it appears when either of them is empty.
    if (tuning.LevelBackgroundConfigs.empty() || tuning.LevelBannerSprites.empty())
        LogError("The league event needs a background and a banner");
    // Only the id of this item is compared below; the amount of 1 is there because an item needs
    // one.
    const ItemDto experience = catalog.Currency(CurrencyType::EventXp, 1);
    // Messages count from 1 while the index starts at 0: the entry at index 0 is reported as
    // league 1, and its medal at index 2 as medal 3.
    for (std::size_t league = 0; league < tuning.LeagueSettings.size(); ++league) {
        const TimeLimitedEventLeagueTuning& settings = tuning.LeagueSettings[league];
        if (!HasTranslation(settings.LeagueNameKey))
            LogError("The league event's league {} has no name", league + 1);
        if (settings.RewardsTier.size() != MedalCount)
            LogError("The league event's league {} has {} medals, not {}", league + 1, settings.RewardsTier.size(),
                     MedalCount);
        // The loop follows the list's real size, not MedalCount, so a league with three medals is
        // reported once for its count and is not read past its end.
        for (std::size_t medal = 0; medal < settings.RewardsTier.size(); ++medal) {
            const RewardsTierMapping& tier = settings.RewardsTier[medal];
            if (tier.Cost.Id != experience.Id || tier.Cost.Amount <= 0)
                LogError("The league event's league {} prices medal {} in no event experience", league + 1, medal + 1);
            if (tier.TierRewards.empty())
                LogError("The league event's league {} pays nothing for medal {}", league + 1, medal + 1);
        }
    }
}

const Registered<ContentCheck> LeagueEvent({"league-event", CheckLeagueEvent});

} // namespace
} // namespace brackwold
