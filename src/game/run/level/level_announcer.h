/*
 * Declares the announcer of a run, whose event alarms run by themselves after Initialize, while
 * its wave announcements are tasks for the caller to wait on.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "game/run/wave_type.h"

#include <string>

namespace brackwold {

// Forward declarations are enough, as the class holds these by reference; the source file includes
// the full types.
class GameplayHudView;
class IAudioService;
class IBossEventGameplayModel;
class IEventRunModel;
class IGameEventsModel;
class ILevelModel;
class ILevelRewardModel;
class ILevelStateModel;
class Input;
class IProgressPersistence;
struct EnemyCollectionConfig;

/// The banners and fanfares of a run.
class LevelAnnouncer final : public IInitializable, public TaskOwner {
public:
    // Has to run before event banners can appear. The Announce methods do not depend on it.
    void Initialize() override;

    /// These end when the banner has gone.
    Task<> AnnounceWave(WaveType type, int waveNumber);
    Task<> AnnounceWaveComplete();
    Task<> AnnounceFinishThem();

private:
    void WatchElites();
    void SoundAlarm(const std::string& text);
    std::string WaveTitle(WaveType type, int waveNumber) const;
    std::string CompletionText() const;
    bool IsFirstCoinRush(WaveType type) const;
    // Takes the title by value because the coroutine outlives the string local to AnnounceWave; a
    // reference would dangle after the first suspension.
    Task<> TeachCoinRush(std::string title);

    IDisposer& _disposer = Inject();
    ILevelModel& _level = Inject();
    ILevelStateModel& _state = Inject();
    ILevelRewardModel& _rewards = Inject();
    IGameEventsModel& _events = Inject();
    IProgressPersistence& _progress = Inject();
    IBossEventGameplayModel& _bossEvent = Inject();
    IEventRunModel& _eventRun = Inject();
    IAudioService& _audio = Inject();
    Input& _input = Inject();
    GameplayHudView& _hud = Inject();
    const EnemyCollectionConfig& _enemies = Inject();
};

} // namespace brackwold
