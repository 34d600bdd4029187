/*
 * Stands between the models of a run and the stores that outlast it. Track is the call for the end
 * of a run, and RecordBestScore may come before it without the score being handed over twice.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/hud/statistics/i_social_match_statistics_model.h"
#include "game/run/statistics/i_statistics_persistence.h"

namespace brackwold {

class IBossEventDamageTrackingModel;
class IBossEventFeaturePersistence;
class ICollectionModel;
class IGameplayStatisticsModel;
class IGuildPersistence;
class IHighScoreStatisticsModel;
class ILevelRewardModel;
class ILevelStateModel;
class IPlayerLevelModel;
class IPowerUpsPool;
class IProgressPersistence;

/// Gathers the figures of the run as it ends, and hands them to all that keep them.
class SocialMatchStatisticsModel final : public ISocialMatchStatisticsModel {
public:
    void Track(GameMode gameMode, int chapter, bool isWon) override;
    void RecordBestScore(GameMode gameMode, int chapter) override;

private:
    TrackedRun Gather(GameMode gameMode, bool isWon) const;
    void ReportBossEvent();

    IStatisticsPersistence& _statistics = Inject();
    IProgressPersistence& _progress = Inject();
    ILevelStateModel& _levelState = Inject();
    IGuildPersistence& _guild = Inject();
    IBossEventFeaturePersistence& _bossEvents = Inject();
    ICollectionModel& _collection = Inject();
    // The Lazy members are read while figures are gathered, not at construction. This one is
    // touched in a boss event alone.
    Lazy<IBossEventDamageTrackingModel> _bossDamage;
    Lazy<IGameplayStatisticsModel> _runStatistics;
    Lazy<IHighScoreStatisticsModel> _highScore;
    Lazy<ILevelRewardModel> _rewards;
    Lazy<IPlayerLevelModel> _playerLevel;
    Lazy<IPowerUpsPool> _powerUps;
    // Set by whichever public method gets there first. Nothing here sets it back, so one object
    // serves one run.
    bool _isScoreRecorded = false;
};

} // namespace brackwold
