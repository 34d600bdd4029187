/*
 * Measures the damage a second of weapons that can evolve and fails when their balance is off.
 * ListWeapons picks the weapons, DamagePerSecond measures each at its first level, at its last and
 * evolved, and RunDamage sorts the rows, takes the median and judges them. Each measurement starts
 * a new game from the same options, so no weapon inherits the state of the one before.
 */
#include "base/inject/container.h"
#include "engine/device/command_line.h"
#include "game/powerups/power_ups_config.h"
#include "playtest/core/command.h"
#include "playtest/run/weapon_range.h"

namespace brackwold {

namespace {

constexpr float WarmUpSeconds = 4;
constexpr float MeasuredSeconds = 20;
/// How far a base weapon at its last level may stand above or below the median, as a factor.
constexpr double AllowedSpread = 3;

struct DamageRow {
    WeaponId Base;
    WeaponId Evolution;
    double First = 0;
    double Last = 0;
    double Evolved = 0;
};

double DamagePerSecond(const HarnessOptions& options, WeaponId weaponId, bool atLastLevel) {
    Harness game(options);
    WeaponRange range(game, weaponId);
    if (atLastLevel)
        range.Weapon().MaxOut();
    range.HoldStandardCrowd();
    range.Walk(WarmUpSeconds);
    // What the warm-up dealt is subtracted: 800 before and 4800 after give 4000 over 20 seconds,
    // or 200 a second.
    const double before = range.Damage();
    range.Walk(MeasuredSeconds);
    return (range.Damage() - before) / MeasuredSeconds;
}

std::vector<DamageRow> ListWeapons(const HarnessOptions& options, std::string_view filter) {
    Harness game(options);
    std::vector<DamageRow> rows;
    for (const WeaponData& weapon : game.Resolve<const PowerUpsConfig>().Weapons) {
        // An empty filter is found in any name, so without --only all weapons that can evolve are
        // listed.
        if (weapon.CanEvolve() && std::string(EnumName(weapon.WeaponId)).find(filter) != std::string::npos)
            rows.push_back({weapon.WeaponId, weapon.Evolution});
    }
    return rows;
}

void RunDamage(CommandLine& arguments, const HarnessOptions& options) {
    const std::string filter = arguments.TakeOption("--only").value_or("");
    arguments.RequireEnd();
    std::vector<DamageRow> rows = ListWeapons(options, filter);
    if (rows.empty())
        throw UsageError(fmt::format("no weapon has '{}' in its name", filter));
    for (DamageRow& row : rows) {
        row.First = DamagePerSecond(options, row.Base, false);
        row.Last = DamagePerSecond(options, row.Base, true);
        row.Evolved = DamagePerSecond(options, row.Evolution, true);
    }
    std::ranges::stable_sort(rows, {}, &DamageRow::Last);
    // Relies on the sort above. With an even count this is the upper of the middle two, such as
    // the third of 4 rows; with --only it comes from the filtered weapons alone.
    const double median = rows[rows.size() / 2].Last;

    bool isBalanced = true;
    fmt::print("{:<18}{:>8}{:>8}{:>9}\n", "damage a second", "first", "last", "evolved");
    for (const DamageRow& row : rows) {
        // With a median of 300, a last level from 100 to 900 is fair, provided that the evolution
        // deals more.
        const bool isFair =
            row.Last * AllowedSpread >= median && row.Last <= median * AllowedSpread && row.Evolved > row.Last;
        isBalanced = isBalanced && isFair;
        fmt::print("{:<18}{:>8.0f}{:>8.0f}{:>9.0f}{}\n", EnumName(row.Base), row.First, row.Last, row.Evolved,
                   isFair ? "" : "  !");
    }
    // Thrown after the loop, so that the whole table is printed first.
    if (!isBalanced)
        throw PlaytestFailure("a marked weapon is too far from the median, or its evolution is no stronger");
}

const Registered<Command> Damage({"damage", "[--only NAME]", "measures every weapon against a standard crowd",
                                  RunDamage});

} // namespace

} // namespace brackwold
