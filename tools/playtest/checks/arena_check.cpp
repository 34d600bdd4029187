/*
 * Validates the arena's own tuning, then parses sample bundles of its schedule and compares them
 * with other configuration: offers with the weapons that have a forge, and events with the rows of
 * the tower. A last pass matches the catalogue's arena offers to the piggy bank tiers. Problems
 * are logged rather than thrown, so one run can report many of them.
 */
#include "backend/protocol/arena_event_schedule.h"
#include "base/log/log.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/modes/arena/arena_mode_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/shop/catalogue/iap_catalogue.h"
#include "playtest/checks/dated_bundle_samples.h"
#include "playtest/core/check.h"

#include <algorithm>

namespace brackwold {
namespace {

/// The arena's tuning, and bundles of its events against the tower that shows them.
void CheckArena(Harness& game) {
    const ArenaModeConfigData& config = game.Resolve<const ArenaModeConfigData>();
    if (const std::string error = config.Validate(); !error.empty())
        LogError("The arena {}", error);
    const auto rows = static_cast<int>(config.TowerConfig.Load(game.Resolve<Assets>()).TowerRowViews.size());
    const auto& powerUps = game.Resolve<const PowerUpsConfig>();
    int bundles = 0;
    for (const auto& [name, text] : DatedBundleSamples(ArenaEventSchedule)) {
        // Counted before the parse, so a bundle that fails to load still counts, and the test
        // after the loop fires just when the sampler returned nothing.
        ++bundles;
        try {
            // Held until the end of the try block, so it covers both the parse and the checks on
            // the parsed events.
            const Assets::Loading loading(game.Resolve<Assets>());
            const auto events = ParseRecord<ArenaEventsConfig>(text, JsonFormat::Tuning());
            if (const std::string error = events.Validate(); !error.empty())
                LogError("The arena bundle {} {}", name, error);
            // A day's offer, jokers too, runs only while its weapon has forge levels left to buy.
            for (const ForgeOfferData& offer : events.Offers) {
                const WeaponData* weapon = powerUps.FindWeaponConfig(offer.WeaponId);
                if (!weapon || !weapon->ForgeEnabled)
                    LogError("The arena bundle {} offers the cards of {}, which has no forge", name, offer.WeaponId);
            }
            for (const ArenaEventSettings& event : events.Events) {
                // With a tower of 8 rows, an event of 7 stages is reported and so is one of 9: the
                // two must match exactly.
                if (event.StageCount() != rows)
                    LogError("The arena {} of {} has {} stages for a tower of {} rows", event.Id, name,
                             event.StageCount(), rows);
            }
        } catch (const std::exception& error) {
            LogError("The arena bundle {} does not load: {}", name, error.what());
        }
    }
    if (bundles == 0)
        LogError("The arenas' rule makes no bundle");
    // An arena offer sells a piggy bank: its first payout names a tier, which the bank's figures come from.
    for (const IapDefinitionData& offer : game.Resolve<const IapCatalogueConfig>().Iaps) {
        if (offer.IapType() != IapType::ArenaOffer)
            continue;
        // The empty test comes first because front() on an empty list is undefined. Later payouts
        // are not compared, so a tier's item in second place does not count.
        const bool hasTier =
            !offer.Payouts().empty() && std::ranges::any_of(config.PiggyBankSettings, [&offer](const auto& tier) {
                return tier.ItemDto.Id == offer.Payouts().front().Id;
            });
        if (!hasTier)
            LogError("Arena offer {} sells no piggy bank of the arena's tiers", offer.Id());
    }
}

const Registered<ContentCheck> Arena({"arena", CheckArena});

} // namespace
} // namespace brackwold
