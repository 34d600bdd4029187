#pragma once

#include "game/run/game_mode.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

struct AreaConfig;

/// The medal that an inbox message carries, for a chapter or an event's league.
class AchievementMedalData {
public:
    /// From the message's JSON. What cannot be read is logged, and gives a medal without a text.
    static AchievementMedalData Create(std::string_view text);

    std::string GetLocalizedAchievement(const AreaConfig& areas,
                                        const std::function<std::string(int league)>& leagueName) const;

private:
    int _chapter = 0;
    /// Empty for a medal that is not valid.
    std::optional<GameMode> _mode;
};

} // namespace brackwold
