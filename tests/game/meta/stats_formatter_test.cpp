/*
 * Checks the texts written for stats and unique effects against a table of expected strings. The
 * real game configuration supplies names, units and durations, so a change there can alter the
 * results too.
 */
#include "base/text/decoration.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/power_ups_config.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

TEST_F(GameTest, StatsAreWrittenByTheirTypeAndModifier) {
    using namespace StatsFormatter;
    const auto& effects = Resolve<const EffectsConfig>();
    const auto unique = [&](UniqueEffectType type) {
        return ToUniqueEffectDescription(effects, Resolve<const PowerUpsConfig>(), type);
    };
    // Each pair holds the written text and the expected one. With two values the change is second
    // minus first, so 3 and 1 give "3 (-2)". A change too small to show after rounding is left
    // out: 0.05 to 0.0504 stays "+0.05". The modifier decides the unit, so -0.5 on the cooldown is
    // "-0.5s" when flat and "-50%" as a percentage.
    const std::pair<std::string, std::string> cases[] = {
        {ParseValue(StatValueType::Percentage, 0.12344, false), "12.34%"},
        {ParseValue(StatValueType::Flat, 3, 3, true), "+3"},
        {ParseValue(StatValueType::Flat, 3, 1, false), "3 (" + Colorize("-2", Color::FromRgb(0x00ff00)) + ")"},
        {ParseValue(StatValueType::Flat, 0.05, 0.0504, true), "+0.05"},
        {ParseValue(StatValueType::Percentage, 0.1, 0.10001, true), "+10%"},
        {ParseValue(effects, StatType::WeaponCooldown, StatModType::Flat, -0.5, true), "-0.5s"},
        {ParseValue(effects, StatType::WeaponCooldown, StatModType::PercentAdd, -0.5, true), "-50%"},
        {ToStatEffectDescription(effects, StatType::ExtraDamageMissingHealthPercent, StatModType::Flat, 0.5, 0, true),
         "+0.5% Last Stand"},
        // A share that adds to a stat written as a number is still a share of it.
        {ToStatEffectDescription(effects, StatType::WeaponDamage, StatModType::PercentAdd, 0.03, 0.033, false),
         "+3% (" + Colorize("+0.3%", Color::FromRgb(0x00ff00)) + ") weapon damage"},
        {ToStatEffectDescription(effects, StatType::WeaponDamage, StatModType::Flat, 3, 0, false), "+3 weapon damage"},
        {unique(UniqueEffectType::RecurringShield), "Every 20s, gain a shield for 3s."},
        {unique(UniqueEffectType::FireWizardIgnite),
         "Fireballs set enemies alight for 3s, at {0} of their damage a tick."}};
    // Goes on after a mismatch, so one run reports every wrong text.
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

} // namespace

} // namespace brackwold
