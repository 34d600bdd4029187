#include "base/inject/container.h"
#include "base/reactive/reactive_property.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/boss_event/boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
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

class NoBossEventScores final : public IBossEventFeaturePersistence {
public:
    std::optional<std::int64_t> BestScore(int) const override { return std::nullopt; }
    void IncrementRunsCompleted(int) override {}
    void TryUpdateScore(int, std::int64_t, int, HeroId) override {}
    const ReactiveProperty<bool>& GetIsPurchasedProperty(int) override { return AlwaysFalseProperty(); }
    std::optional<int> PreviousId() const override { return std::nullopt; }
    const ReactiveProperty<bool>& CanCollectReward() const override { return AlwaysFalseProperty(); }
};

const Pending arenaProgress(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoArenaProgress, IArenaPersistence>();
});

const Pending dungeonTiers(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoDungeonTiers, ITimeLimitedEventTierReachedModel>();
});

const Pending bossEventScores(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<BossEventConfig>();
    container.BindInterfacesAsSingleTo<NoBossEventScores, IBossEventFeaturePersistence>();
});

} // namespace

} // namespace brackwold
