#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IAdventurePersistence;
class IAnalyticsService;
class IArenaPersistence;
class ILevelRewardModel;
class ILevelStateModel;
class IProgressPersistence;

/// Writes a won run into the progress of its mode.
class RunCompletionModel final {
public:
    /// Whether the chapter's one-time rewards are still to be had.
    bool HasOneTimeRewards() const;
    /// The first win of a chapter also pays its one-time rewards, and selects the next chapter.
    void Record();

private:
    void RecordChapter();

    ILevelStateModel& _levelState = Inject();
    ILevelRewardModel& _rewards = Inject();
    IProgressPersistence& _progress = Inject();
    IArenaPersistence& _arena = Inject();
    IAdventurePersistence& _adventure = Inject();
    IAnalyticsService& _analytics = Inject();
};

} // namespace brackwold
