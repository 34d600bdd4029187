/*
 * Puts one object behind the interfaces for play, cheats, schedule, forge weapons and event state,
 * so that their readers share the same values. The state, id and progress are held by
 * IArenaPersistence; the fields here are derived from them, the configuration and the server time,
 * or are cheat switches. Changes reach readers through reactive properties, while the current
 * arena and the weapon list are plain values to be read when needed.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/time/date_time_offset.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/arena/i_arena_mode_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/modes/arena/i_arena_schedule.h"
#include "game/modes/arena/i_weaponsmith_unlocked_provider.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/schedule/schedule_override.h"

#include <optional>
#include <vector>

namespace brackwold {

class ICurrenciesPersistence;
class IPlatformProvider;
class IProgressPersistence;
class IServerTimeProvider;
struct FeatureUnlockConfig;
struct PowerUpsConfig;

/// The arena for the savegame scope. The events configuration in force is the downloaded one; the server time picks
/// the arena, whose state is evaluated again only when a new time arrives, while the countdown runs in real time.
/// A stored arena that is still listed keeps its progress; any other start clears it.
class ArenaFeatureModel final : public OverrideableModelBase<ArenaEventsConfig>,
                                public IArenaFeatureModel,
                                public ICheatArenaFeatureModel,
                                public IArenaSchedule,
                                public IWeaponsmithUnlockedProvider,
                                public IGamemodeEventState {
public:
    // Returned by EntryCacheKey to the schedule base.
    static constexpr const char* CacheKey = "Arena.Events";

    ArenaFeatureModel();
    void Dispose() override;

    void EnableQuickProgress(bool enabled) override { _quickProgressEnabled = enabled; }
    void EnableAllEvolutions(bool enabled) override;
    bool AllEvolutionsEnabled() const override { return _allEvolutionsEnabled; }

    // The very property that persistence holds, so a write to its ArenaState is at once a change
    // of this state.
    const ReactiveProperty<ArenaStateType>& State() const override { return _persistence.ArenaState(); }
    std::string ArenaId() const override { return _persistence.ArenaId().Value(); }
    // Null when no arena is chosen. The pointer leads into the configuration in force and must not
    // be kept across a configuration override.
    const ArenaEventSettings* CurrentArena() const override { return _currentArena; }
    std::optional<WeaponId> FeaturedWeapon() const override {
        return _currentArena ? std::optional(_currentArena->FeaturedWeapon) : std::nullopt;
    }
    bool QuickProgressEnabled() const override { return _quickProgressEnabled; }
    const ReactiveProperty<bool>& IsComplete() const override { return _isComplete; }
    // The base's name has to be spelled out: an unqualified call would reach this override again
    // and recurse without end.
    const ReactiveProperty<bool>& IsScheduleKnown() const override { return ScheduleOverrideBase::IsScheduleKnown(); }
    const IEventState& EventState() const override { return *this; }
    const ReactiveProperty<bool>& IsFinishedOrCantPlay() const override { return _isFinishedOrCantPlay; }
    // The return types here carry their namespace because the methods have the same names as the
    // types.
    brackwold::GameMode GameMode() const override { return GameMode::Arena; }
    brackwold::EventId EventId() const override { return EventId::Arena; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return _isUnlocked; }
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    // Counts to the start while the state is StartsIn and to the end while it is Active.
    const ReactiveProperty<double>& SecondsLeft() const override { return _countdown.SecondsLeft(); }
    int UnlockChapter() const override;
    // GatherUnlockedWeapons rebuilds this list in place, so iterators into it do not survive a
    // call to EnableAllEvolutions(true).
    const std::vector<WeaponId>& UnlockedWeapons() const override { return _unlockedWeapons; }
    const ReactiveProperty<std::optional<WeaponId>>& LatestFeaturedWeapon() const override { return _latestWeapon; }

private:
    std::string RemoteScheduleKey() const override;
    void InitializeFeature() override;
    void InitializeEvents() override;
    const char* EntryCacheKey() const override { return CacheKey; }

    void GatherUnlockedWeapons();
    void TryStartNextArena();
    void Reset(const std::string& arenaId);
    // Accepts null to leave the arena; it does not touch the stored id or progress, which is the
    // task of Reset.
    void SetupArena(const ArenaEventSettings* arena);
    // Requires _currentArena to be set.
    void UpdateState(DateTimeOffset now);
    void EvaluateIsComplete();
    void UpdateLatestWeapon();

    IArenaModeConfig& _config = Inject();
    IArenaPersistence& _persistence = Inject();
    IServerTimeProvider& _serverTime = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    const IPlatformProvider& _platform = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IProgressPersistence& _progress = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Members are initialized in order of declaration, so _timers has to stay above this line.
    ICountdownTimer& _countdown = _timers.Create(TimeType::Real, Disposer());
    // Holds what lasts as long as one arena, apart from Disposer(), which holds the subscriptions
    // that outlive a change of arena.
    ITransientDisposer& _arenaDisposer = Inject();

    std::vector<WeaponId> _unlockedWeapons;
    // Not owned; points into the Events of the configuration in force.
    const ArenaEventSettings* _currentArena = nullptr;
    ReactiveProperty<bool> _isUnlocked{false};
    ReactiveProperty<bool> _isActive{false};
    ReactiveProperty<bool> _isComplete{false};
    ReactiveProperty<bool> _isFinishedOrCantPlay{false};
    // Empty until some listed arena has started.
    ReactiveProperty<std::optional<WeaponId>> _latestWeapon;
    bool _quickProgressEnabled = false;
    bool _allEvolutionsEnabled = false;
};

} // namespace brackwold
