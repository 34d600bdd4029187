#pragma once

#include "game/meta/chapters/area_type.h"
#include "game/meta/chapters/chapter_data.h"
#include "game/modes/entry_price.h"
#include "game/run/modifiers/modifier_settings.h"

namespace brackwold {

/// One scheduled guild mission.
struct GuildMissionSettings {
    int Id = 0;
    brackwold::AreaType AreaType{};
    SerializedModifierSettings Modifiers;
};

struct GuildMissionsConfig : EntryPrice {
    ChapterData GuildMissionChapterData;
    EventScalingSettings ScalingSettings;
    std::vector<EnemyStatMultiplierData> LeagueScalingSettings;

    /// Leagues count from 1, and are clamped.
    const EnemyStatMultiplierData& GetLeagueScalingSettings(int league) const {
        return LeagueScalingSettings.at(std::max(1, std::min(league, static_cast<int>(LeagueScalingSettings.size()))) -
                                        1);
    }
};

using IGuildMissionsConfig = GuildMissionsConfig;

} // namespace brackwold
