/*
 * Checks that the talents can fill the levels for sale, that the reshuffle lesson fits the talents
 * and the reshuffle limit, and that forge options have complete texts. The two checks are
 * registered apart, so either can be run by name. CheckTalents works from TalentConfig alone,
 * while CheckForgeTexts has DisplayOf build each option's description and inspects the result.
 */
#include "base/log/log.h"
#include "game/meta/talents/talent_config.h"
#include "game/meta/talents/talent_draw.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "game/powerups/weaponsmith_option_display.h"
#include "playtest/core/check.h"

#include <algorithm>

namespace brackwold {

namespace {

void CheckTalents(Harness& game) {
    const auto& config = game.Resolve<const TalentConfig>();
    int room = 0;
    for (const TalentData& talent : config.Talents) {
        room += talent.MaxLevel;
        // With two talents sharing id 4, the lookup can return the address of one at most, so the
        // other is reported.
        if (&config.GetTalent(talent.Id) != &talent || talent.WeightPerRoll.empty())
            LogError("Talent {} needs an id of its own and a weight", talent.Id);
    }
    if (room < config.MaxTalentLevel)
        LogError("The talents have {} levels, but {} are for sale", room, config.MaxTalentLevel);
    // The first roll costs no reshuffle, hence the 1: two reshuffles allow three rolls.
    if (std::ssize(config.TutorialTalentsList) > config.MaxTalentReshuffles + 1)
        LogError("The reshuffle lesson has more rolls than a purchase");
    for (const std::vector<int>& roll : config.TutorialTalentsList) {
        // A talent with 3 levels may be full when the trigger level is 3, so equality already
        // counts as too few.
        const auto mayBeMaxed = [&](int id) {
            return config.GetTalent(id).MaxLevel <= config.TalentReRollTutorialLevelTrigger;
        };
        if (std::ssize(roll) != TalentSelectionOptions || std::ranges::any_of(roll, mayBeMaxed))
            LogError("Each roll of the reshuffle lesson needs three talents that cannot be maxed by then");
    }
}

/// Showing an option logs a missing text, and throws for a missing number.
void CheckForgeTexts(Harness& game) {
    const auto& powerUps = game.Resolve<const PowerUpsConfig>();
    for (const WeaponData& weapon : powerUps.Weapons) {
        for (const WeaponsmithUpgradeLevel& level : weapon.WeaponsmithUpgradeLevels) {
            for (const WeaponsmithUpgradeOption& option : level) {
                const std::string text = DisplayOf(option, powerUps, game.Resolve<const EffectsConfig>()).Description;
                // A brace left in the text is a placeholder that got no value.
                if (text.empty() || text.find('{') != std::string::npos)
                    LogError("A forge option of {} lacks its text or a number: {}", weapon.WeaponId, text);
            }
        }
    }
}

const Registered<ContentCheck> Talents({"talents", CheckTalents});
const Registered<ContentCheck> ForgeTexts({"forge-texts", CheckForgeTexts});

} // namespace

} // namespace brackwold
