/*
 * Declares the model that follows the running adventure and the one that decides whether the mode
 * is open to the player. AdventureModel keeps a pointer to the followed settings, while the
 * adventure's id, state and completion live in the persistence and are read through it. Initialize
 * has to run before the active, finished and unlocked flags mean anything, since they are filled
 * by its subscriptions. The unlock model works on its own, and AdventureModel only passes its flag
 * on.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/events/i_event_state.h"

namespace brackwold {

class IAdventureEndedMessageModel;
class ICurrenciesPersistence;
class IGameEventsModel;
class IServerTimeProvider;
class PreferencesManager;
struct CurrenciesConfig;
struct FeatureUnlockConfig;

/// Follows the schedule by server time. When an adventure ends it posts the adventure's loot to the inbox, and the
/// next one begins with full tickets, no potions and no progress.
class AdventureModel final : public IAdventureModel, public IGamemodeEventState, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<AdventureStateType>& State() const override { return _persistence.AdventureState(); }
    // Empty when the last switch found no next adventure.
    std::string AdventureId() const override { return _persistence.AdventureId().Value(); }
    // Null while no adventure is followed, so callers must check it.
    const AdventureSettings* CurrentAdventure() const override { return _current; }
    bool QuickProgressEnabled() const override { return _quickProgress; }
    // Kept in this object only and not written to the persistence, so it begins as false in a new
    // instance.
    void SetQuickProgressEnabled(bool enabled) override { _quickProgress = enabled; }
    bool IsAdventureComplete() const override { return _persistence.IsAdventureCompleted().Value(); }
    const AdventureTileSettings* TryGetTile(AdventureTileId tile) const override;
    int GetStageNumberForTileRow(AdventureTileId tile) const override;
    std::vector<StatModifierSettings> GetAllActiveShrineModifiers() const override;
    EnemyStatMultiplierData GetChapterDifficulty(const std::string& adventureId, int chapter) const override;
    std::optional<AdventureShowcase> CurrentShowcase() const override;
    const IEventState& EventState() const override { return *this; }

    // The return type is qualified because the method's name hides the type inside the class; in
    // front of :: functions are ignored in the lookup, so the body can do without.
    brackwold::EventId EventId() const override { return EventId::Adventure; }
    const ReactiveProperty<bool>& IsUnlocked() const override;
    const ReactiveProperty<bool>& IsActive() const override { return _isActive; }
    // Counts to the start before the adventure begins and to its end afterwards.
    const ReactiveProperty<double>& SecondsLeft() const override { return _countdown.SecondsLeft(); }
    int UnlockChapter() const override;
    const ReactiveProperty<bool>& IsFinishedOrCantPlay() const override { return _isFinishedOrCantPlay; }
    brackwold::GameMode GameMode() const override { return GameMode::Adventure; }

private:
    void StartNextAdventure();
    void Reset(const std::string& adventureId);
    void Follow(const AdventureSettings* settings);
    // Expects the current server time and may switch to another adventure, so _current can differ
    // after the call.
    void Evaluate(DateTimeOffset now);
    void SetLoadingScreenKey(const std::string& key);

    IDisposer& _disposer = Inject();
    IAdventurePersistence& _persistence = Inject();
    const IAdventureSchedule& _schedule = Inject();
    const AdventureModeConfig& _config = Inject();
    const IAdventureUnlockModel& _unlock = Inject();
    IAdventureEndedMessageModel& _endedMessage = Inject();
    const CurrenciesConfig& _currenciesConfig = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    IGameEventsModel& _events = Inject();
    IServerTimeProvider& _serverTime = Inject();
    PreferencesManager& _preferences = Inject();
    ICountdownTimerFactory& _timers = Inject();
    // Must stay below _disposer and _timers: members are initialised in the order of declaration,
    // and this one uses both.
    ICountdownTimer& _countdown = _timers.Create(TimeType::Real, _disposer);
    // Holds only the time subscription of the followed adventure, so it can be cleared at each
    // switch while the subscriptions in _disposer live on.
    TransientDisposer _adventureDisposer{_disposer};
    // Not owned; it points at settings handed out by the schedule.
    const AdventureSettings* _current = nullptr;
    bool _quickProgress = false;
    ReactiveProperty<bool> _isActive;
    ReactiveProperty<bool> _isFinishedOrCantPlay;
};

/// The mode opens at its campaign chapter, while the remote switch allows it.
class AdventureUnlockModel final : public IAdventureUnlockModel, public IInitializable {
public:
    void Initialize() override;
    const ReactiveProperty<bool>& Unlocked() const override { return _unlocked; }

private:
    IDisposer& _disposer = Inject();
    // The class keyword here also declares the type in the enclosing namespace, so no separate
    // forward declaration is needed.
    class IProgressPersistence& _progress = Inject();
    class IRemoteConfigService& _remoteConfig = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    ReactiveProperty<bool> _unlocked;
};

} // namespace brackwold
