/*
 * Turns a weapon's tuning into totals for each level and describes a level by its difference from
 * the one before. Complete has to run first, since LocalizedDescription reads the UpgradeLevels,
 * WeaponId and TermPrefix that it sets or that rest on it.
 */
#include "game/powerups/weapon_data.h"

#include "base/format/format_text.h"
#include "base/math/scalar.h"
#include "base/text/decoration.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/effect_type_extensions.h"
#include "game/ui/format/colors.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {
namespace {

std::string DescribeChange(StatValueType type, float change, float firstLevelValue) {
    // Percentages are relative to the first level, not the previous one: a gain of 0.5 on a first
    // value of 2 reads as 25 percent at any level.
    if (type == StatValueType::Percentage)
        return Formatter::Stat(RoundToInt(change / firstLevelValue * 100), true) + "%";
    return Formatter::Stat(change, true) + (type == StatValueType::Duration ? ScriptLocalization::seconds_short() : "");
}

UpgradeLevel ToLevel(const WeaponData::StatValues& values) {
    UpgradeLevel level;
    for (const auto& [type, value] : values)
        level.Stats.push_back({type, value});
    return level;
}

} // namespace

std::pair<const WeaponsmithUpgradeOption*, const WeaponsmithUpgradeOption*>
WeaponData::GetWeaponsmithUpgradeOption(int level) const {
    // Level 1 is entry 0. A level outside the list throws, as does a level without options.
    const WeaponsmithUpgradeLevel& options = WeaponsmithUpgradeLevels.at(level - 1);
    return {&options.at(0), options.size() > 1 ? &options[1] : nullptr};
}

std::string WeaponData::LocalizedDescription(int level) const {
    if (level == 0)
        return DescriptionLvl0();

    std::string text;
    // The checked access comes first and throws for a level that does not exist, so the plain
    // index to the level before is in range.
    for (const auto [type, value] : UpgradeLevels.at(level).Stats) {
        const float change = value - UpgradeLevels[level - 1].GetStatValue(type);
        if (change == 0)
            continue;
        const std::string amount = DescribeChange(ToWeaponStatValueType(type), change, Stats.GetValue(type));
        const std::string* ownLine = UpgradeLines.Find(type);
        const std::string format = ownLine ? Translate(*ownLine) : ToWeaponLocaKey(type);
        text += FormatText(format, Colorize(amount, Colors::PowerUpHighlightColor)) + "\n";
    }
    // Returns with the last line break still in the text, so that the extra line stands on its
    // own.
    if (WeaponId == brackwold::WeaponId::SpiritStaff)
        return text + "+" + ScriptLocalization::beast_stats();
    // Drops the final line break; the text is empty when no stat changed.
    if (!text.empty())
        text.pop_back();
    return text;
}

void WeaponData::Complete(brackwold::WeaponId id) {
    WeaponId = id;
    TermPrefix = EnumName(id);

    for (const auto& [type, term] : UpgradeLines) {
        if (!Stats.ContainsKey(type))
            throw std::invalid_argument(fmt::format("{} names a line for {}, which is not among its Stats", id, type));
    }

    // A running total: a stat of 10 with gains of 5 and 5 is stored as 10, 15 and 20. It starts
    // from Stats, and the list is assigned anew, so a second call does not add the gains twice.
    StatValues values = Stats;
    UpgradeLevels = {ToLevel(values)};
    for (const StatValues& upgrade : Upgrades) {
        for (const auto& [type, gain] : upgrade) {
            if (!values.ContainsKey(type))
                throw std::invalid_argument(fmt::format("{} upgrades {}, which is not among its Stats", id, type));
            values[type] += gain;
        }
        UpgradeLevels.push_back(ToLevel(values));
    }

    for (WeaponsmithUpgradeLevel& options : WeaponsmithUpgradeLevels) {
        for (WeaponsmithUpgradeOption& option : options) {
            option.EvolutionId = Evolution;
            // An option that names an effect is marked as one, whatever type it had before.
            if (option.UniqueEffectType)
                option.UpgradeType = WeaponsmithUpgradeType::UniqueEffect;
        }
    }
}

} // namespace brackwold
