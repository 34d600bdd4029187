#include "base/inject/container.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/online/guilds/guild_mission_settings.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

class NoArena final : public IArenaModel {
public:
    const ReactiveProperty<bool>& IsActive() const override { return AlwaysFalseProperty(); }
    std::string ArenaId() const override { return {}; }
    const ArenaRowSettings* GetDataForStage(int) const override { return nullptr; }
    ConfigRef<LevelBackgroundConfig> GetArenaBackgroundConfig(int) const override { return {}; }
    EnemyStatMultiplierData GetChapterDifficulty(int) const override { return {}; }
    void RecordWeaponTokens(const std::string&, int) override {}
    const ReactiveProperty<ArenaStateType>& State() const override {
        return ConstantProperty<ArenaStateType::NotAvailable>();
    }
    std::optional<WeaponId> FeaturedWeapon() const override { return std::nullopt; }
    const ReactiveProperty<bool>& IsComplete() const override { return AlwaysFalseProperty(); }
};

class NoDungeon final : public ITimeLimitedEventModel {
public:
    const ReactiveProperty<bool>& IsActive() const override { return AlwaysFalseProperty(); }
    int EventID() const override { return 0; }
    int CurrentLeague() const override { return 1; }
    const ReactiveProperty<int>& RewardsClaimed() const override { return ZeroIntProperty(); }
    ReactiveProperty<int>& TicketEventsBoughtWithGems() override { return _tickets; }
    std::int64_t SpentEventXp(int) const override { return 0; }
    const ReactiveProperty<bool>& IsEnabled() const override { return AlwaysFalseProperty(); }
    const ReactiveProperty<bool>& HasReachedMaxTier() const override { return AlwaysFalseProperty(); }
    DateTimeOffset StartDateUtc() const override { return {}; }
    DateTimeOffset EndDateUtc() const override { return {}; }

private:
    ReactiveProperty<int> _tickets;
};

class NoBossEvent final : public IBossEventModel {
public:
    bool IsActive() const override { return false; }
    std::optional<int> LeagueOnStart(int) const override { return std::nullopt; }
    BossEventPlayPayment PlayPayment() const override { return BossEventPlayPayment::Cooldown; }
    ItemList GetPayment() const override { return {}; }
    ReactiveProperty<int>& TicketsBoughtWithGems() override { return _tickets; }
    const ReactiveProperty<BossEventStateType>& State() const override {
        return ConstantProperty<BossEventStateType::NotAvailable>();
    }
    const ReactiveProperty<const BossEventSettings*>& VisibleEvent() const override { return _noEvent; }
    const ReactiveProperty<int>& CurrentId() const override { return ZeroIntProperty(); }

private:
    ReactiveProperty<int> _tickets;
    ReactiveProperty<const BossEventSettings*> _noEvent{nullptr};
};

class NoBossEventFight final : public IBossEventGameplayModel,
                               public IBossEventDamageTrackingModel,
                               public IBossEventChapterScalingModel {
public:
    const ReactiveProperty<double>& SecondsLeft() const override { return ZeroDoubleProperty(); }
    const ReactiveProperty<bool>& IsBossEnraged() const override { return AlwaysFalseProperty(); }
    const ReactiveProperty<bool>& IsBossVulnerable() const override { return AlwaysFalseProperty(); }
    const ReactiveProperty<double>& DamageDealt() const override { return ZeroDoubleProperty(); }
    const ReactiveProperty<int>& CurrentHealthBarIndex() const override { return ZeroIntProperty(); }
    float CurrentHealthBarProgress() const override { return 0; }
    EnemyStatMultiplierData EnemyFactors() const override { return {}; }
};

class NoGuildProgress final : public IGuildPersistence {
public:
    ReactiveProperty<int>& EventTicketsBoughtWithGems() override { return _tickets; }
    void PersistRun(int, int) override {}
    const ReactiveProperty<bool>& IsInGuild() const override { return AlwaysFalseProperty(); }

private:
    ReactiveProperty<int> _tickets;
};

const Pending arena(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<ArenaModeConfig>();
    container.BindInterfacesAsSingleTo<NoArena, IArenaModel>();
});

const Pending dungeon(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<TimeLimitedEventConfig>();
    container.BindInterfacesAsSingleTo<NoDungeon, ITimeLimitedEventModel>();
});

const Pending bossEvent(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoBossEvent, IBossEventModel>();
});

const Pending bossEventFight(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoBossEventFight, IBossEventGameplayModel, IBossEventDamageTrackingModel,
                                       IBossEventChapterScalingModel>();
});

const Pending guildMissions(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<GuildMissionsConfig>();
    container.BindInterfacesAsSingleTo<NoGuildProgress, IGuildPersistence>();
});

} // namespace

} // namespace brackwold
