#include "game/run/player/player_stats_model.h"

#include "game/app/logging/i_logger.h"
#include "game/run/player/heroes/hero_config.h"

namespace brackwold {

namespace {

constexpr double ShortestCooldownShare = 0.1;
constexpr int QuietFramesBeforeReport = 2;

double LimitCooldown(double value, double base) {
    return std::max(value, ShortestCooldownShare * base);
}

std::string DescribeChange(StatType type, double before, const IStat& stat) {
    std::string text = fmt::format("\n{} Changed from {:.3f} to  {:.3f}\n    {:.3f} Base\n", type, before, stat.Value(),
                                   stat.Base().Value());
    for (const StatModType kind : EnumValues<StatModType>()) {
        for (const StatModifierPtr& modifier : stat.Modifiers(kind)) {
            if (const double value = modifier->Current().Value(); value != 0)
                text += fmt::format("    {:.3f} {} Modifier from {}\n", value, kind, modifier->Source());
        }
    }
    return text;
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
        _stats.Add(type, &_storage.emplace_back(_config.DefaultBaseStat(type), limit));
    }
}

void PlayerStatsModel::Initialize() {
    if (!_logger.IsEnabled())
        return;
    for (const StatType type : _stats.Keys()) {
        const auto remember = [this, type](std::pair<double, double> change) {
            if (_modifiedStats.TryAdd(type, change.first))
                _modified.OnNext();
        };
        Get(type).Current().Pairwise().Subscribe(remember).AddTo(_disposer);
    }
    _modified.DebounceFrames(QuietFramesBeforeReport).Subscribe([this] { ReportChanges(); }).AddTo(_disposer);
}

void PlayerStatsModel::ReportChanges() {
    std::string changes;
    for (const auto& [type, before] : _modifiedStats) {
        if (Get(type).Value() != before)
            changes += DescribeChange(type, before, Get(type));
    }
    _modifiedStats.Clear();
    if (!changes.empty())
        _logger.Log("Player Stats Changed{}", changes);
}

} // namespace brackwold
