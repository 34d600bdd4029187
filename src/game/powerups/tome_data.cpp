/*
 * Expands a tome's per-level increases into absolute stats for every level, and words one level
 * for display. Complete must run first: until then UpgradeLevels is empty and LocalizedDescription
 * throws.
 */
#include "game/powerups/tome_data.h"

#include "base/format/format_text.h"
#include "base/math/scalar.h"
#include "base/text/decoration.h"
#include "game/powerups/effect_type_extensions.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"

#include <cmath>

namespace brackwold {

std::string TomeData::LocalizedDescription(int level) const {
    std::string text;
    // Percentage stats are stored as fractions: -0.08 becomes -8, then is shown as 8%.
    for (const auto [type, value] : UpgradeLevels.at(level).Stats) {
        // The description's own words say which way the stat goes.
        const std::string amount = ToStatValueType(type) == StatValueType::Percentage
                                       ? Formatter::Stat(std::abs(RoundToInt(value * 100))) + "%"
                                       : Formatter::Stat(std::abs(value));
        text += FormatText(ToUtilityLocaKey(type), Colorize(amount, Colors::PowerUpHighlightColor));
    }
    return text;
}

void TomeData::Complete(brackwold::TomeId id) {
    TomeId = id;
    TermPrefix = fmt::format("Tome{}", id);
    // Discards earlier levels, so a repeated call does not list stats twice.
    UpgradeLevels.assign(LevelCount, {});
    for (int level = 0; level < LevelCount; ++level) {
        // Index 0 is the first pick, hence the + 1: an increase of 0.1 gives 0.1 at index 0 and
        // 0.5 at index 4.
        for (const StatEffectPerLevelData& stat : Stats)
            UpgradeLevels[level].Stats.push_back({stat.StatType, static_cast<float>(stat.GetValueAtLevel(level + 1))});
    }
}

} // namespace brackwold
