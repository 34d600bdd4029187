/*
 * Checks how a stat combines its modifiers, follows a changing base, and outlives or ends before
 * what feeds it. Modifiers are added together with a Disposer, and disposing that takes them off
 * the stat again. The upgradeable kind draws its base from a level, so its modifiers can also be
 * worked out for other levels.
 */
#include "game/app/stats/stat.h"
#include "game/app/stats/stat_modifier.h"
#include "game/app/stats/upgradeable_stat.h"

#include <gtest/gtest.h>

namespace brackwold {

namespace {

using enum StatModType;

TEST(Stat, AppliesEachKindOfModifierAsItsPreviewPromised) {
    // The steps pile up on one stat: 10 + 5 = 15, then 15 * 1.2 = 18, then 15 * 1.5 = 22.5, since
    // added percents are summed first. Efficiencies divide: 22.5 / 1.25 = 18 and 9.9 / 1.2 = 8.25.
    const struct {
        StatModType Type;
        double Value;
        double Result;
    } steps[] = {{Flat, 5, 15},
                 {PercentAdd, 0.2, 18},
                 {PercentAdd, 0.3, 22.5},
                 {EfficiencyAdd, 0.25, 18},
                 {PercentMultiply, 0.1, 19.8},
                 {PercentMultiply, -0.5, 9.9},
                 {EfficiencyMultiply, 0.2, 8.25}};
    Disposer buffs;
    Stat stat(10);
    for (const auto& [type, value, result] : steps) {
        EXPECT_NEAR(stat.ApplyVirtual(value, type), result, 1e-9);
        stat.AddModifier(std::make_shared<StatModifier>(value, type), buffs);
        EXPECT_NEAR(stat.Value(), result, 1e-9);
    }
    buffs.Dispose();
    EXPECT_EQ(stat.Value(), 10);
}

TEST(Stat, FollowsItsBaseAndLiveModifiers) {
    ReactiveProperty<double> base(10);
    Stat stat(base, [](double value, double itsBase) { return std::min(value, 3 * itsBase); });
    const auto bonus = std::make_shared<ToggleableStatModifier>(0.3, PercentAdd, false);
    Disposer first;
    Disposer second;
    stat.AddModifier(bonus, first);
    // The same modifier added twice counts twice: once enabled, 10 * (1 + 0.5 + 0.5) = 20.
    stat.AddModifier(bonus, second);
    bonus->SetValue(0.5);
    EXPECT_EQ(stat.Value(), 10);
    bonus->SetEnabled(true);
    EXPECT_EQ(stat.Value(), 20);
    first.Dispose();
    base.Set(20);
    EXPECT_EQ(stat.Value(), 30);
    // 20 * (1 + 9) = 200 is over three times the base, so the stat's function holds it at 60.
    bonus->SetValue(9);
    EXPECT_EQ(stat.Value(), 60);

    stat.Dispose();
    stat.AddModifier(bonus, second);
    base.Set(1);
    EXPECT_EQ(stat.Value(), 60);
}

TEST(Stat, MayEndBeforeOrAfterWhatFeedsIt) {
    Disposer buffs;
    auto source = std::make_unique<Stat>(5);
    auto target = std::make_unique<Stat>(1);
    target->AddModifier(ToStatModifier(*source, Flat), buffs);
    // The 5 that the source gave stays after its end: 1 + 5 + 1 = 7.
    source.reset();
    target->AddModifier(std::make_shared<StatModifier>(1, Flat), buffs);
    EXPECT_EQ(target->Value(), 7);
    target.reset();
    buffs.Dispose();
}

TEST(UpgradeableStat, KnowsItsValueAtOtherLevels) {
    ReactiveProperty<int> level(3);
    UpgradeableStat stat(
        level, [](int at) { return 10.0 * at; }, [](double value, double, int at) { return value + at; });
    Disposer buffs;
    stat.AddModifier(std::make_shared<StatModifier>(0.5, PercentAdd), buffs);
    // Level 3 gives 30 * 1.5 = 45, and the last function adds the level after the modifiers: 48.
    EXPECT_EQ(stat.Value(), 48);
    EXPECT_EQ(stat.NextLevel().Value(), 64);
    level.Set(4);
    EXPECT_EQ(stat.Value(), 64);
    EXPECT_EQ(stat.NextLevelBase().Value(), 50);
    EXPECT_EQ(stat.GetValueAtLevel(10), 160);
}

} // namespace

} // namespace brackwold
