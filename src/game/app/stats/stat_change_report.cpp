/*
 * Remembers the value each watched stat had before its first change, and writes one log entry for
 * all of them after a debounce. Each later change of a stat leaves the remembered value alone
 * until a report clears it, so the entry spans the whole move.
 */
#include "game/app/stats/stat_change_report.h"

#include "game/app/logging/i_logger.h"

namespace brackwold {
namespace {

/// Only a debug build writes the report, so the others need not watch.
bool IsReported(const ILogger& logger) {
    return BRACKWOLD_DEBUG && logger.IsEnabled();
}

std::string DescribeChange(const std::string& name, double before, const IModifiableStat& stat) {
    std::string text = fmt::format("\n{} Changed from {:.3f} to  {:.3f}\n    {:.3f} Base\n", name, before, stat.Value(),
                                   stat.Base().Value());
    for (const StatModType kind : EnumValues<StatModType>()) {
        for (const StatModifierPtr& modifier : stat.Modifiers(kind)) {
            // A zero adds nothing to a sum and is a factor of 1 in a product, so it explains no
            // change.
            if (const double value = modifier->Current().Value(); value != 0)
                text += fmt::format("    {:.3f} {} Modifier from {}\n", value, kind, modifier->Source());
        }
    }
    return text;
}

} // namespace

StatChangeReport::StatChangeReport(ILogger& logger, std::string title, int quietFrames, IDisposer& lifetime,
                                   std::function<bool()> isDue)
    : _logger(logger), _title(std::move(title)), _lifetime(lifetime), _isDue(std::move(isDue)) {
    if (IsReported(_logger))
        _changed.DebounceFrames(quietFrames).Subscribe([this] { Report(); }).AddTo(_lifetime);
}

void StatChangeReport::Watch(std::string name, const IModifiableStat& stat) {
    if (!IsReported(_logger))
        return;
    // The callback keeps an index, as a pointer to the entry would dangle once the vector grows.
    const std::size_t index = _entries.size();
    _entries.push_back({std::move(name), &stat});
    const auto remember = [this, index](std::pair<double, double> change) {
        std::optional<double>& before = _entries[index].Before;
        if (before)
            return;
        // For 10, 12, 15 this stays 10, and the report says 10 to 15.
        before = change.first;
        _changed.OnNext();
    };
    stat.Current().Pairwise().Subscribe(remember).AddTo(_lifetime);
}

void StatChangeReport::Report() {
    // Leaves before the loop, so the remembered values survive for a later report.
    if (_isDue && !_isDue())
        return;
    std::string changes;
    for (Entry& entry : _entries) {
        if (entry.Before && entry.Stat->Value() != *entry.Before)
            changes += DescribeChange(entry.Name, *entry.Before, *entry.Stat);
        // Cleared even for a stat that went from 5 to 7 and back to 5, so its next change starts
        // afresh.
        entry.Before.reset();
    }
    if (!changes.empty())
        _logger.Log("{}{}", _title, changes);
}

} // namespace brackwold
