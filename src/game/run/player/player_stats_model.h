#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/app/stats/stat.h"
#include "game/app/stats/stat_change_report.h"
#include "game/run/player/i_player_stats_model.h"

#include <deque>

namespace brackwold {

class ILogger;
struct HeroConfig;

/// Holds the player's stats. With its log switched on, it reports each batch of changes with the modifiers behind it.
class PlayerStatsModel final : public IPlayerStatsModel, public IInitializable {
public:
    static constexpr int QuietFramesBeforeReport = 2;

    PlayerStatsModel();

    void Initialize() override;
    const OrderedDictionary<StatType, IStat*>& Stats() const override { return _stats; }

private:
    const HeroConfig& _config = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    std::deque<Stat> _storage;
    OrderedDictionary<StatType, IStat*> _stats;
    StatChangeReport _report{_logger, "Player Stats Changed", QuietFramesBeforeReport, _disposer};
};

} // namespace brackwold
