#include "base/inject/container.h"
#include "base/reactive/reactive_property.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_tier_reached_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoArenaProgress final : public IArenaPersistence {
public:
    const ReactiveProperty<int>& Progress() const override { return ZeroIntProperty(); }
    void UpdateProgress(const std::string&, int) override {}
    const ReactiveProperty<int>& GetPurchasedAmount(int) override { return ZeroIntProperty(); }
};

class NoDungeonTiers final : public ITimeLimitedEventTierReachedModel {
public:
    bool MaxTierReached() const override { return false; }
};

const Pending arenaProgress(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoArenaProgress, IArenaPersistence>();
});

const Pending dungeonTiers(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoDungeonTiers, ITimeLimitedEventTierReachedModel>();
});

} // namespace

} // namespace brackwold
