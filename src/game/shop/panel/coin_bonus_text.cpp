/*
 * Turns the coin bonus stat into a line of text and hands it to the given callback whenever the
 * stat delivers a value, until the lifetime ends.
 */
#include "game/shop/panel/coin_bonus_text.h"

#include "base/format/format_text.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"

#include <fmt/format.h>

namespace brackwold {

void FollowCoinBonusText(IPlayerStatsModel& stats, std::function<void(const std::string&)> show, IDisposer& lifetime) {
    // Null when the player has no such stat; then nothing is subscribed and the callback is not
    // called.
    IStat* const* bonus = stats.Stats().Find(StatType::CoinsBonus);
    if (!bonus)
        return;
    (*bonus)
        ->Current()
        .Subscribe([show = std::move(show)](double fraction) {
            // The stat is a fraction: 0.25 becomes 25 and is shown, while 0.005 becomes 0.5 and
            // yields an empty line. The formatter is given the fraction, not this percentage.
            const double percent = fraction * 100;
            show(percent >= 1 ? FormatText(ScriptLocalization::includes_coin_bonus(),
                                           Colorize(Formatter::Percent(static_cast<float>(fraction)),
                                                    Colors::HighLightCloudSave))
                              : std::string{});
        })
        .AddTo(lifetime);
}

} // namespace brackwold
