#pragma once

#include "base/inject/inject.h"

#include <cstdint>

namespace brackwold {

class IAdventurePersistence;
class IAnalyticsService;
class IArenaPersistence;
class IBossEventFeaturePersistence;
class IGameEventsModel;
class ILevelModel;
class ISocialMatchStatisticsModel;
class ILevelRewardModel;
class ILevelStateModel;
class IProgressPersistence;

/// Writes a won run into the progress of its mode, once.
///
/// A timed mode's stage or fight is recorded as the run completes, in the frame that pays its last wave and ends its
/// resumable record, so that one save holds them all: a crash before the result shows neither loses the arena floor,
/// adventure stage or boss score that was paid for, nor lets a stage be played and its one-time rewards paid again.
/// A chapter is recorded as its result shows, which pays its one-time rewards with it.
class RunCompletionModel final : public IInitializable {
public:
    void Initialize() override;

    /// Whether the chapter's one-time rewards are still to be had.
    bool HasOneTimeRewards() const;
    /// The first win of a chapter also pays its one-time rewards, and selects the next chapter. Once a run.
    void Record();
    /// The boss event's best score before this fight was recorded, to tell a new best.
    std::int64_t BossEventBestBefore() const { return _bossEventBestBefore; }

private:
    void RecordChapter();
    /// A boss fight, whose result nothing after it changes, is tracked whole.
    void TrackBossFight();

    ILevelStateModel& _levelState = Inject();
    ILevelRewardModel& _rewards = Inject();
    IProgressPersistence& _progress = Inject();
    IArenaPersistence& _arena = Inject();
    IAdventurePersistence& _adventure = Inject();
    IAnalyticsService& _analytics = Inject();
    IGameEventsModel& _events = Inject();
    ILevelModel& _level = Inject();
    ISocialMatchStatisticsModel& _matchStatistics = Inject();
    IBossEventFeaturePersistence& _bossEvents = Inject();
    IDisposer& _disposer = Inject();
    bool _isRecorded = false;
    std::int64_t _bossEventBestBefore = 0;
};

} // namespace brackwold
