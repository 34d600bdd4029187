/*
 * Builds a stat for each stat type from the hero's config and, on Initialize, has the report watch
 * them all by name. Only the weapon cooldown gets a limit.
 */
#include "game/run/player/player_stats_model.h"

#include "game/run/player/heroes/hero_config.h"

namespace brackwold {

namespace {

// With a base of 2 seconds, a cooldown stops falling at 0.2.
constexpr double ShortestCooldownShare = 0.1;

double LimitCooldown(double value, double base) {
    return std::max(value, ShortestCooldownShare * base);
}

} // namespace

std::function<double(double, double)> CreateCooldownStatFunction() {
    return LimitCooldown;
}

std::function<double(double, double, int)> CreateUpgradeableCooldownStatFunction() {
    return [](double value, double base, int) { return LimitCooldown(value, base); };
}

PlayerStatsModel::PlayerStatsModel() {
    for (const StatType type : EnumValues<StatType>()) {
        const Stat::CustomFunction limit = type == StatType::WeaponCooldown ? CreateCooldownStatFunction() : nullptr;
        // A deque does not move its elements when it grows at the end, so the pointers kept in
        // _stats stay valid.
        _stats.Add(type, &_storage.emplace_back(_config.DefaultBaseStat(type), limit));
    }
}

void PlayerStatsModel::Initialize() {
    for (const auto& [type, stat] : _stats)
        _report.Watch(std::string(EnumName(type)), *stat);
}

} // namespace brackwold
