#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/app/stats/i_stat.h"
#include "game/powerups/stat_type.h"

namespace brackwold {

/// One stat for every `StatType`. They live as long as the savegame; a run's modifiers leave with the run.
class IPlayerStatsModel {
public:
    virtual ~IPlayerStatsModel() = default;

    virtual const OrderedDictionary<StatType, IStat*>& Stats() const = 0;

    IStat& Get(StatType type) const { return *Stats().GetValue(type); }
};

/// The custom function of cooldown stats: no modifier takes one below a tenth of its base.
std::function<double(double, double)> CreateCooldownStatFunction();
std::function<double(double, double, int)> CreateUpgradeableCooldownStatFunction();

} // namespace brackwold
