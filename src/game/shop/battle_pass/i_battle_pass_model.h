#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

struct BattlePassSeasonConfig;

/// The season of the battle pass, which is the server's local month.
class IBattlePassModel {
public:
    static constexpr int MaxTier = 200;

    virtual ~IBattlePassModel() = default;

    /// By chapter progress. Seasons pass while it is locked, too.
    virtual const ReactiveProperty<bool>& Unlocked() const = 0;
    /// Whether it is premium.
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeftToReset() const = 0;
    /// Null until the scope has started.
    virtual const ReactiveProperty<const BattlePassSeasonConfig*>& SeasonConfig() const = 0;
    /// As a season ends, while its points, premium and claims still stand.
    virtual Observable<Unit> AutoCollect() const = 0;
};

} // namespace brackwold
