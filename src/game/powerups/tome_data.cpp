#include "game/powerups/tome_data.h"

#include "base/format/format_text.h"
#include "base/math/scalar.h"
#include "base/text/decoration.h"
#include "game/powerups/effect_type_extensions.h"
#include "game/ui/format/colors.h"

namespace brackwold {

std::string TomeData::LocalizedDescription(int level) const {
    constexpr std::string_view Unsigned = "0.##;0.##;0";
    std::string text;
    for (const auto [type, value] : UpgradeLevels.at(level).Stats) {
        const std::string amount = ToStatValueType(type) == StatValueType::Percentage
                                       ? FormatNumber(RoundToInt(value * 100), Unsigned) + "%"
                                       : FormatNumber(value, Unsigned);
        text += FormatText(ToUtilityLocaKey(type), Colorize(amount, Colors::PowerUpHighlightColor));
    }
    return text;
}

void TomeData::Complete(brackwold::TomeId id) {
    TomeId = id;
    TermPrefix = fmt::format("Tome{}", id);
    UpgradeLevels.assign(LevelCount, {});
    for (int level = 0; level < LevelCount; ++level) {
        for (const StatEffectPerLevelData& stat : Stats)
            UpgradeLevels[level].Stats.push_back({stat.StatType, static_cast<float>(stat.GetValueAtLevel(level + 1))});
    }
}

} // namespace brackwold
