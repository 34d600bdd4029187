/*
 * Drives the arena from three inputs: the events configuration, the server time and the saved
 * progress. InitializeEvents keeps the stored arena if the configuration still lists it; otherwise
 * TryStartNextArena clears the progress and picks one by time. SetupArena then ties UpdateState to
 * the server time, and an arena found to have ended leads from there back to TryStartNextArena.
 * The flags for completion, unlocking and playability follow through the subscriptions made in
 * InitializeFeature.
 */
#include "game/modes/arena/arena_feature_model.h"

#include "backend/protocol/backend_paths.h"
#include "base/reactive/combine.h"
#include "base/time/time_span.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/powerups/power_ups_config.h"

namespace brackwold {

// The configuration is injected here a second time because the base is constructed before the
// members, so _config cannot be used yet.
ArenaFeatureModel::ArenaFeatureModel()
    : OverrideableModelBase(static_cast<IArenaModeConfig&>(Inject()), "ArenaEvents") {}

void ArenaFeatureModel::Dispose() {
    _countdown.Cancel();
    OverrideableModelBase::Dispose();
}

int ArenaFeatureModel::UnlockChapter() const {
    return _unlocks.ArenaUnlockChapter;
}

std::string ArenaFeatureModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetArenaEventsPath(IsDebugBuild(), fmt::format("{}", _platform.RuntimePlatform()));
}

void ArenaFeatureModel::EnableAllEvolutions(bool enabled) {
    _allEvolutionsEnabled = enabled;
    // Comes after the flag is stored, because GatherUnlockedWeapons reads it to choose between
    // every weapon and the forge-enabled ones.
    if (enabled)
        GatherUnlockedWeapons();
}

void ArenaFeatureModel::GatherUnlockedWeapons() {
    _unlockedWeapons.clear();
    if (_allEvolutionsEnabled) {
        _unlockedWeapons = EnumValues<WeaponId>();
        return;
    }
    for (const WeaponData& weapon : _powerUps.Weapons) {
        if (weapon.ForgeEnabled)
            _unlockedWeapons.push_back(weapon.WeaponId);
    }
}

void ArenaFeatureModel::InitializeFeature() {
    IDisposer& disposer = Disposer();
    GatherUnlockedWeapons();
    _isActive.Follow(State().Map([](ArenaStateType state) { return state == ArenaStateType::Active; })).AddTo(disposer);
    _isUnlocked
        .Follow(_progress.Normal().CurrentChapter().Map(
            [this](int chapter) { return chapter >= _unlocks.ArenaUnlockChapter; }))
        .AddTo(disposer);
    _persistence.Progress().Subscribe([this](int) { EvaluateIsComplete(); }).AddTo(disposer);
    // The state's value goes unused, but a change of it makes the answer be worked out again. With
    // a stage price of 5, an energy of 4 gives true; an energy of 5 gives false unless the arena
    // is complete.
    CombineLatest([this](std::int64_t energy, bool complete,
                         ArenaStateType) { return energy < _config.OneLevelPaymentTicket().Amount || complete; },
                  static_cast<const Observable<std::int64_t>&>(_currencies.GetCurrency(CurrencyType::Energy)),
                  static_cast<const Observable<bool>&>(_isComplete),
                  static_cast<const Observable<ArenaStateType>&>(State()))
        .Subscribe([this](bool finished) { _isFinishedOrCantPlay.Set(finished); })
        .AddTo(disposer);
    _serverTime.LastReceivedTime().Subscribe([this](const DateTimeOffset&) { UpdateLatestWeapon(); }).AddTo(disposer);
    // A swapped configuration frees the old one: the arena is looked up in the new one at once. Set to none, the
    // arena is left but its id and progress stay, as the next bundle may list it again.
    OnConfigOverride()
        .Subscribe([this] {
            if (_config.HasEventsOverride()) {
                InitializeEvents();
            } else {
                // Drops _currentArena, which points into the configuration being replaced, and
                // stops the countdown.
                SetupArena(nullptr);
                _persistence.ArenaState().SetAndForceNotify(State().Value());
            }
            UpdateLatestWeapon();
        })
        .AddTo(disposer);
}

void ArenaFeatureModel::InitializeEvents() {
    if (const ArenaEventSettings* stored = Config().TryGetArenaSettings(_persistence.ArenaId().Value()))
        SetupArena(stored);
    else
        TryStartNextArena();
    _persistence.ArenaState().SetAndForceNotify(State().Value());
}

void ArenaFeatureModel::TryStartNextArena() {
    const ArenaEventSettings* next = Config().TryGetArenaSettings(_serverTime.LastReceivedTime().Value().UtcTicks());
    // Must run before SetupArena: ClearProgress stamps the open bank purchases of the old arena
    // with the last featured weapon, which SetupArena overwrites with the new arena's. Without a
    // next arena the stored id becomes empty.
    Reset(next ? next->Id : std::string());
    SetupArena(next);
}

void ArenaFeatureModel::Reset(const std::string& arenaId) {
    _persistence.ClearProgress();
    // Set after ClearProgress, which needs the old id in the savegame to find the purchases that
    // belong to the ending arena.
    _persistence.ArenaId().Set(arenaId);
}

void ArenaFeatureModel::SetupArena(const ArenaEventSettings* arena) {
    // Ends the previous arena's time subscription, so that UpdateState runs for one arena at a
    // time.
    _arenaDisposer.Clear();
    _currentArena = arena;
    // Completion follows the arena chosen as well as the progress: a finished arena reads finished at every launch.
    EvaluateIsComplete();
    if (!arena) {
        _persistence.ArenaState().Set(ArenaStateType::NotAvailable);
        _countdown.Cancel();
        return;
    }
    _persistence.SetLastFeaturedWeapon(arena->FeaturedWeapon);
    // UpdateState dereferences _currentArena unchecked, hence the filter.
    _serverTime.LastReceivedTime()
        .Filter([this](const DateTimeOffset&) { return _currentArena != nullptr; })
        .Subscribe([this](const DateTimeOffset& now) { UpdateState(now); })
        .AddTo(_arenaDisposer);
}

void ArenaFeatureModel::UpdateState(DateTimeOffset now) {
    const std::int64_t ticks = now.UtcTicks();
    // The end tick itself still counts as running: with an end of 1000, tick 1000 is active and
    // 1001 is over. The return below is needed because TryStartNextArena has replaced
    // _currentArena, possibly with null.
    if (_currentArena->EndTimeTicks < ticks) {
        _persistence.ArenaState().Set(ArenaStateType::NotAvailable);
        _countdown.Cancel();
        TryStartNextArena();
        return;
    }
    // Ticks become fractional seconds: a target 25,000,000 ticks ahead gives 2.5.
    const auto secondsTo = [ticks](std::int64_t target) {
        return static_cast<double>(target - ticks) / static_cast<double>(TimeSpan::TicksPerSecond);
    };
    if (ticks < _currentArena->StartTimeTicks) {
        _countdown.StartFromNow(secondsTo(_currentArena->StartTimeTicks));
        _persistence.ArenaState().Set(ArenaStateType::StartsIn);
    } else {
        _countdown.StartFromNow(secondsTo(_currentArena->EndTimeTicks));
        _persistence.ArenaState().Set(ArenaStateType::Active);
    }
}

void ArenaFeatureModel::EvaluateIsComplete() {
    // Progress is the highest stage reached, so a tower of 10 rows is complete at 10 and not at 9.
    // Without an arena the answer is false.
    _isComplete.Set(_currentArena && _persistence.Progress().Value() >= _currentArena->StageCount());
}

void ArenaFeatureModel::UpdateLatestWeapon() {
    const std::vector<const ArenaEventSettings*> past =
        Config().GetPastArenas(_serverTime.LastReceivedTime().Value().UtcTicks());
    // The list is sorted by start, so its last entry is the arena that started most recently,
    // which may still be running.
    _latestWeapon.Set(past.empty() ? std::nullopt : std::optional(past.back()->FeaturedWeapon));
}

} // namespace brackwold
