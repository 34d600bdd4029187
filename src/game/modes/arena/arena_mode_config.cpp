/*
 * Picks a stage's background and checks the authored tuning.
 */
#include "game/modes/arena/arena_mode_config.h"

#include "base/log/log.h"

#include <fmt/format.h>

namespace brackwold {

const ConfigRef<LevelBackgroundConfig>& ArenaModeConfig::GetArenaBackgroundConfig(int stage) const {
    if (stage >= 1 && stage <= 5)
        return _data.WoodenLevelBackground;
    // Stages 6 to 20 get stone silently; 0 or 21, say, is logged and gets stone as well.
    if (stage < 6 || stage > 20)
        LogError("No mapping for stage {0} to background!", stage);
    return _data.StoneLevelBackground;
}

std::string ArenaModeConfigData::Validate() const {
    if (PiggyBankSettings.empty())
        return "needs a piggy-bank tier";
    for (const ArenaPiggyBankSettings& tier : PiggyBankSettings) {
        // ArenaPiggyBankModel divides by the multiplier when it empties a bank, so 0 must not
        // pass. The first bad tier ends the check.
        if (tier.Multiplier <= 0 || tier.MaxAmount < 1)
            return fmt::format("gives the piggy bank of item {} a multiplier of {} and a capacity of {}",
                               tier.ItemDto.Id, tier.Multiplier, tier.MaxAmount);
    }
    if (OneLevelPayment.Amount <= 0)
        return "needs a stage price above 0";
    return {};
}

} // namespace brackwold
