#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/reactive/subject.h"
#include "game/app/stats/stat.h"
#include "game/run/player/i_player_stats_model.h"

#include <deque>

namespace brackwold {

class ILogger;
struct HeroConfig;

/// Holds the player's stats. With its log switched on, it reports each batch of changes with the modifiers behind it.
class PlayerStatsModel final : public IPlayerStatsModel, public IInitializable {
public:
    PlayerStatsModel();

    void Initialize() override;
    const OrderedDictionary<StatType, IStat*>& Stats() const override { return _stats; }

private:
    void ReportChanges();

    const HeroConfig& _config = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    std::deque<Stat> _storage;
    OrderedDictionary<StatType, IStat*> _stats;
    /// Each with its value at the last report.
    OrderedDictionary<StatType, double> _modifiedStats;
    Subject<Unit> _modified;
};

} // namespace brackwold
